import { request } from '@/config/axios'

/** The signed-in user's own record, as the profile page shows it. */
export interface ProfileVO {
  id: number
  username: string
  nickname: string
  mobile: string
  email: string
  sex: number
  avatar: string
  createTime: number | string | Date
  dept?: { id?: number; name: string } | null
  posts?: { id?: number; name: string }[] | null
  roles?: { id?: number; name: string }[] | null
  socialUsers?: { type: number; openid: string }[] | null
}

export interface UserProfileUpdateReqVO {
  nickname: string
  mobile: string
  email: string
  sex: number
}

export function getUserProfile(): Promise<ProfileVO> {
  return request.get<ProfileVO>({ url: '/system/user/profile/get' })
}

export function updateUserProfile(data: UserProfileUpdateReqVO): Promise<unknown> {
  return request.put({ url: '/system/user/profile/update', data })
}

export function updateUserPassword(oldPassword: string, newPassword: string): Promise<unknown> {
  return request.put({ url: '/system/user/profile/update-password', data: { oldPassword, newPassword } })
}

/** Uploads a new avatar picture; resolves with the avatar's address. */
export async function uploadAvatar(picture: Blob, filename = 'avatar.png'): Promise<string> {
  const avatarFile = picture instanceof File ? picture : new File([picture], filename, { type: picture.type })
  const reply = await request.upload<unknown>({ url: '/system/user/profile/update-avatar', data: { avatarFile } })
  if (typeof reply.data !== 'string' || reply.data === '') {
    throw new Error(reply.msg || 'The server answered the avatar upload without an address')
  }
  return reply.data
}

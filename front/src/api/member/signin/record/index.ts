import { crudApi } from '@/api/crud'

/** One day a member signed in and the points it earned. */
export interface SignInRecordVO {
  id: number
  userId: number
  nickname: string
  day: number
  point: number
  createTime: number
}

export const SignInRecordApi = crudApi<SignInRecordVO>('/member/sign-in/record')

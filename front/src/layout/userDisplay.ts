/** The part of the signed-in user the header shows; server records may lack fields. */
export interface DisplayedUser {
  avatar?: string | null
  nickname?: string | null
  sex?: string | number | null
}

/** The user's picture, else a boy picture for sex "1", else a girl picture. */
export function avatarOf(user: DisplayedUser, pictures: { boy: string; girl: string }): string {
  if (user.avatar) return user.avatar
  return String(user.sex) === '1' ? pictures.boy : pictures.girl
}

/** "Admin" for a record without a nickname field; an empty nickname stays empty. */
export function nicknameOf(user: DisplayedUser): string {
  if (!('nickname' in user) || user.nickname === undefined || user.nickname === null) return 'Admin'
  return user.nickname
}

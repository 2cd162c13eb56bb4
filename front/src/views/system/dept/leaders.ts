// The users a department may name as its leader ("负责人"), by id.

import { UserApi } from '@/api/system/user'

export interface LeaderOption {
  id: number
  nickname: string
}

/** The users of the user simple list, with their nicknames. */
export async function getLeaderOptions(): Promise<LeaderOption[]> {
  const users = (await UserApi.simpleList()) as unknown as Array<Partial<LeaderOption>>
  return users.map((user) => ({ id: Number(user.id), nickname: String(user.nickname ?? '') }))
}

/** The nickname of the user `id`; empty when no user has it. */
export function leaderName(options: readonly LeaderOption[], id: unknown): string {
  return options.find((option) => option.id === id)?.nickname ?? ''
}

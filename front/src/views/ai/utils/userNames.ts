// The management lists show who made a record: the nickname of the user with the row's userId,
// from the user picker list loaded once when the page opens.

import { onMounted, ref } from 'vue'

import { UserApi } from '@/api/system/user'

interface UserOption {
  id: number
  nickname?: string
}

export function useUserNicknames() {
  const users = ref<UserOption[]>([])

  /** The nickname of that user; empty when the user is not in the list. */
  function nicknameOf(userId: unknown): string {
    return users.value.find((user) => user.id === Number(userId))?.nickname ?? ''
  }

  onMounted(async () => {
    try {
      users.value = (await UserApi.simpleList()) as unknown as UserOption[]
    } catch (error) {
      console.warn('[AI 管理] 用户列表加载失败:', error instanceof Error ? error.message : error)
    }
  })

  return { nicknameOf }
}

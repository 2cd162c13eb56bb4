// Choices the CRM forms share: the console's users (owners) and the signed-in user as a new
// record's owner.

import { ref } from 'vue'

import { UserApi } from '@/api/system/user'
import type { FieldOption } from '@/components/CrudList/types'
import { useUserStore } from '@/store/modules/user'

/** The users a record may be given to, loaded when a form opens. */
export const ownerOptions = ref<FieldOption[]>([])

export async function loadOwnerOptions(): Promise<void> {
  const users = (await UserApi.simpleList()) as unknown as Array<{ id: number; nickname: string }>
  ownerOptions.value = (users ?? []).map((user) => ({ label: user.nickname, value: user.id }))
}

/** A new record belongs to whoever creates it until they choose otherwise. */
export function signedInUserId(): number | undefined {
  return useUserStore().user.id || undefined
}

// Choices the CRM forms share: the console's users (owners) and the signed-in user as a new
// record's owner.

import { ref } from 'vue'

import { CustomerApi } from '@/api/crm/customer'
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

/** The customers other records may belong to (their pickers and filters). */
export const customerOptions = ref<FieldOption[]>([])

export async function loadCustomerOptions(): Promise<void> {
  const customers = await CustomerApi.simpleList()
  customerOptions.value = (customers ?? []).map((customer) => ({ label: customer.name, value: customer.id }))
}

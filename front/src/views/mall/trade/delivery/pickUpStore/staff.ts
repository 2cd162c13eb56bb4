// Store staff: who may be bound to a store, and the binding request.

import type { StoreStaffVO } from '@/api/mall/trade/delivery/pickUpStore'

/** Only users of this role (教务主任) are offered by the staff picker. */
export const STORE_STAFF_ROLE_ID = 5

/** The binding request: the ids of the users left in the table (none: an empty list). */
export function bindingOf(storeId: number, staff: StoreStaffVO[]): { id: number; verifyUserIds: number[] } {
  return { id: storeId, verifyUserIds: staff.map((user) => user.id) }
}

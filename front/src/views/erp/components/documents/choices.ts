// The picker lists of the document pages: products, the member's party, users, warehouses and
// accounts, loaded together.

import { getErpUserSimpleList } from '@/api/erp/document'
import { getAccountSimpleList } from '@/api/erp/finance/account'
import { getProductSimpleList } from '@/api/erp/product/product'
import { getSupplierSimpleList } from '@/api/erp/purchase/supplier'
import { getCustomerSimpleList } from '@/api/erp/sale/customer'
import { getWarehouseSimpleList } from '@/api/erp/stock/warehouse'
import type { FieldOption } from '@/components/CrudList/types'

import type { ErpDocumentMember } from './members'

export interface DocumentChoiceLists {
  products: FieldOption[]
  parties: FieldOption[]
  users: FieldOption[]
  warehouses: FieldOption[]
  accounts: FieldOption[]
}

const named = (rows: Array<{ id: number; name: string }> | null | undefined): FieldOption[] =>
  (rows ?? []).map((row) => ({ label: row.name, value: row.id }))

/** The member's party list: suppliers or customers. */
export async function loadParties(member: ErpDocumentMember): Promise<FieldOption[]> {
  if (!member.party) return []
  return named(member.party.field === 'supplierId' ? await getSupplierSimpleList() : await getCustomerSimpleList())
}

export async function loadUsers(): Promise<FieldOption[]> {
  return ((await getErpUserSimpleList()) ?? []).map((user) => ({ label: user.nickname, value: user.id }))
}

export async function loadDocumentChoices(member: ErpDocumentMember): Promise<DocumentChoiceLists> {
  const [products, parties, users, warehouses, accounts] = await Promise.all([
    getProductSimpleList(),
    loadParties(member),
    loadUsers(),
    getWarehouseSimpleList(),
    member.family === 'stock' ? Promise.resolve([]) : getAccountSimpleList(),
  ])
  return { products: named(products), parties, users, warehouses: named(warehouses), accounts: named(accounts) }
}

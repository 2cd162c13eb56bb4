/** A supplier or a customer: both trading partners carry the same fields. */
export interface ErpPartnerVO {
  id?: number
  name: string
  contact?: string
  mobile?: string
  telephone?: string
  email?: string
  fax?: string
  remark?: string
  status: number
  sort?: number
  taxNo?: string
  taxPercent?: number
  bankName?: string
  bankAccount?: string
  bankAddress?: string
}

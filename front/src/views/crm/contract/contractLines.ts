// An opportunity's product lines taken over by a contract.

import type { BusinessProductVO } from '@/api/crm/business'
import type { ContractProductVO } from '@/api/crm/contract'
import { lineTotal } from '@/utils/money'

/**
 * The lines of a contract made from an opportunity: agreed at the opportunity's price, and new lines
 * of the contract (without the opportunity lines' ids).
 */
export function linesFromBusiness(lines: BusinessProductVO[]): ContractProductVO[] {
  return lines.map(({ productId, productName, productNo, productUnit, productPrice, businessPrice, count }) => ({
    productId,
    productName,
    productNo,
    productUnit,
    productPrice,
    contractPrice: businessPrice,
    count,
    totalPrice: lineTotal(businessPrice, count),
  }))
}

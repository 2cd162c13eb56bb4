// The text shown after a customer import. Names and reasons come from the uploaded workbook: the
// alert shows them as plain text, never as markup.

import type { CustomerImportResult } from '@/api/crm/customer'

export function importAlertText(result: CustomerImportResult): string {
  const created = result.createCustomerNames ?? []
  const updated = result.updateCustomerNames ?? []
  const failed = Object.entries(result.failureCustomerNames ?? {})
  let text = `上传成功数量：${created.length};`
  for (const name of created) text += `< ${name} >`
  text += `更新成功数量：${updated.length};`
  for (const name of updated) text += `< ${name} >`
  text += `更新失败数量：${failed.length};`
  for (const [name, reason] of failed) text += `< ${name}: ${reason} >`
  return text
}

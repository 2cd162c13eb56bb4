// The text an import reports: counts and names of created, updated and refused users.

import type { UserImportResult } from '@/api/system/user'

/** A name in angle brackets with a blank inside each: "< name >". */
const bracketed = (text: string) => `< ${text} >`

/**
 * "上传成功数量：<n>;" and each created name, "更新成功数量：<n>;" and each updated name,
 * "更新失败数量：<n>;" and each refused name with its reason ("< name: reason >").
 */
export function importResultText(result: Partial<UserImportResult>): string {
  const created = result.createUsernames ?? []
  const updated = result.updateUsernames ?? []
  const failed = Object.entries(result.failureUsernames ?? {})
  let text = `上传成功数量：${created.length};`
  for (const name of created) text += bracketed(name)
  text += `更新成功数量：${updated.length};`
  for (const name of updated) text += bracketed(name)
  text += `更新失败数量：${failed.length};`
  for (const [name, reason] of failed) text += bracketed(`${name}: ${reason}`)
  return text
}

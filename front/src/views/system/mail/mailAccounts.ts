// The mail addresses of the accounts, for the columns that show an account by its id.

import { reactive } from 'vue'

import { getSimpleMailAccountList } from '@/api/system/mail/account'

const accounts = reactive<Array<{ id: number; mail: string }>>([])

/** The address of an account; empty when it is not listed. */
export const accountMail = (id: unknown): string => accounts.find((account) => account.id === Number(id))?.mail ?? ''

export async function loadMailAccounts(): Promise<void> {
  try {
    accounts.splice(0, accounts.length, ...((await getSimpleMailAccountList()) ?? []))
  } catch (error) {
    console.warn('[邮箱] 账号列表加载失败:', error instanceof Error ? error.message : error)
  }
}

// The chosen official account of a page, shared with the page's dialogs, and the list pages that
// load only once the account selector has chosen one.

import type { InjectionKey, Ref } from 'vue'
import { inject, provide, ref } from 'vue'

import type { CrudListDescriptor } from '@/components/CrudList/types'

/** No account chosen yet: the pages ask the server for nothing real with it. */
export const NO_ACCOUNT = -1

const ACCOUNT_KEY: InjectionKey<Ref<number>> = Symbol('mpAccountId')

/** The page's account, handed to its dialogs. */
export function provideAccount(): Ref<number> {
  const accountId = ref(NO_ACCOUNT)
  provide(ACCOUNT_KEY, accountId)
  return accountId
}

export function injectAccount(): Ref<number> {
  return inject(ACCOUNT_KEY, ref(NO_ACCOUNT))
}

/** The query parts of a list page whose account the selector sets: kept on reset, no load before. */
export function accountScopedList(): Pick<CrudListDescriptor, 'fixedQuery' | 'keepOnReset' | 'loadOnMount'> {
  return { fixedQuery: { accountId: NO_ACCOUNT }, keepOnReset: ['accountId'], loadOnMount: false }
}

/** The tags of one account: tag ids repeat across accounts, so they only mean something within it. */
export function tagsOfAccount<T extends { accountId: number }>(tags: readonly T[], accountId: number): T[] {
  return tags.filter((tag) => tag.accountId === accountId)
}

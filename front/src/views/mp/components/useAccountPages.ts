// The paged list of a page that works on the account its selector chose: nothing is read before
// the choice, and a new account starts again at page 1.

import type { Ref } from 'vue'
import { reactive, ref } from 'vue'

import type { PageResult } from '@/api/crud'

import { NO_ACCOUNT } from './accountScope'

export interface AccountPageQuery {
  pageNo: number
  pageSize: number
  accountId: number
}

export function useAccountPages<T>(
  accountId: Ref<number>,
  read: (query: AccountPageQuery) => Promise<PageResult<T> | undefined>,
  what: string,
) {
  const loading = ref(false)
  const list = ref<T[]>([]) as Ref<T[]>
  const total = ref(0)
  const query = reactive({ pageNo: 1, pageSize: 10 })

  async function getList(): Promise<void> {
    if (accountId.value === NO_ACCOUNT) return
    loading.value = true
    try {
      const page = await read({ ...query, accountId: accountId.value })
      list.value = page?.list ?? []
      total.value = page?.total ?? 0
    } catch (error) {
      console.warn(`[公众号] ${what}加载失败:`, error instanceof Error ? error.message : error)
    } finally {
      loading.value = false
    }
  }

  function onAccount(id: number): void {
    accountId.value = id
    query.pageNo = 1
    void getList()
  }

  /** Empties the list and reads page 1 again (a new filter such as another tab). */
  function restart(): void {
    list.value = []
    total.value = 0
    query.pageNo = 1
    void getList()
  }

  return { loading, list, total, query, getList, onAccount, restart }
}

import { ref } from 'vue'

import { useUserStore } from '@/store/modules/user'

import { defaultQuery } from './query'
import type { StatisticsQueryKind } from './query'

/** A page's query, starting from the defaults for the signed-in user's department. */
export function useStatisticsQuery(kind: StatisticsQueryKind = {}) {
  const userStore = useUserStore()
  const fresh = () => defaultQuery(userStore.getUser.deptId, kind)
  const query = ref(fresh())
  /** Back to the defaults in place, so that every holder of the query sees them at once. */
  const reset = () => Object.assign(query.value, fresh())
  return { query, reset }
}

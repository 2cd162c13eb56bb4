// The wrong-answer book's data: the user's wrong questions and specialties (from the cache while
// it is valid), the specialty filter and the page of the table.

import { computed, ref } from 'vue'

import type { SpecialtyRow, WrongQuestion } from '@/api/exam/wrongBook'
import { ErrorQuestionApi, getSpecialtListByUser } from '@/api/exam/wrongBook'
import { ElMessage } from '@/plugins/elementFeedback'
import { useExamStore } from '@/store/modules/exam'
import { useUserStore } from '@/store/modules/user'

import { ALL_FILTER, filterRecords, specialtyTree, type FilterValue } from './specialtyFilter'
import { CACHE_CONFIG, cacheUtils, errorQuestionsKey, specialtyListKey } from './wrongBookCache'

export const REFRESHING_TEXT = '正在刷新数据...'
export const REFRESH_FAILED_TEXT = '强制刷新失败'
export const NO_RECORDS_TEXT = '暂无错题数据'

export function refreshedText(count: number): string {
  return `数据刷新成功，共 ${count} 道错题`
}

/** What the records cache keeps. */
interface CachedRecords {
  datasource: WrongQuestion[]
  total: number
  timestamp: number
}

function isCachedRecords(value: unknown): value is CachedRecords {
  return typeof value === 'object' && value !== null && Array.isArray((value as CachedRecords).datasource)
}

export function useWrongBook() {
  const examStore = useExamStore()
  const userStore = useUserStore()

  const datasource = ref<WrongQuestion[]>([])
  const specialtyList = ref<SpecialtyRow[]>([])
  const filterType = ref<FilterValue>(ALL_FILTER)
  const currentPage = ref(1)
  const pageSize = ref(10)
  const selection = ref<WrongQuestion[]>([])
  const loading = ref(false)

  const userId = (): number | string => userStore.getUser.id
  const filtered = computed(() => filterRecords(datasource.value, filterType.value, specialtyList.value))
  const pageRows = computed(() => {
    const first = (currentPage.value - 1) * pageSize.value
    return filtered.value.slice(first, first + pageSize.value)
  })
  const tree = computed(() => specialtyTree(specialtyList.value, datasource.value))

  function showRecords(records: WrongQuestion[]): void {
    datasource.value = records
    // The home card's badge shows this count.
    examStore.wrongNum = records.length
  }

  /** Loads the records; false when the server call failed. */
  async function loadRecords(force = false): Promise<boolean> {
    const key = errorQuestionsKey(userId())
    if (!force) {
      const cached = cacheUtils.get<unknown>(key, userId())
      if (isCachedRecords(cached)) {
        showRecords(cached.datasource)
        return true
      }
    }
    loading.value = true
    try {
      const reply = await ErrorQuestionApi.getErrorQuestionList(userId())
      const records = Array.isArray(reply) ? (reply as WrongQuestion[]) : []
      showRecords(records)
      const entry: CachedRecords = { datasource: records, total: records.length, timestamp: Date.now() }
      if (records.length > 0) {
        cacheUtils.set(key, entry, CACHE_CONFIG.ERROR_QUESTIONS_LIFETIME_MS, userId())
        if (force) ElMessage.success(refreshedText(records.length))
      } else {
        cacheUtils.set(key, entry, CACHE_CONFIG.EMPTY_ERROR_QUESTIONS_LIFETIME_MS, userId())
        if (force) ElMessage.info(NO_RECORDS_TEXT)
      }
      return true
    } catch (error) {
      console.warn('[错题集] 加载错题失败:', error)
      datasource.value = []
      return false
    } finally {
      loading.value = false
    }
  }

  /** Loads the specialties; false when the server call failed. */
  async function loadSpecialties(force = false): Promise<boolean> {
    const key = specialtyListKey(userId())
    if (!force) {
      const cached = cacheUtils.get<unknown>(key, userId())
      if (Array.isArray(cached)) {
        specialtyList.value = cached as SpecialtyRow[]
        return true
      }
    }
    try {
      const reply = await getSpecialtListByUser()
      if (Array.isArray(reply)) {
        specialtyList.value = reply as SpecialtyRow[]
        cacheUtils.set(key, reply, CACHE_CONFIG.SPECIALTY_LIST_LIFETIME_MS, userId())
      } else {
        specialtyList.value = []
        cacheUtils.set(key, [], CACHE_CONFIG.EMPTY_SPECIALTY_LIST_LIFETIME_MS, userId())
      }
      return true
    } catch (error) {
      console.warn('[错题集] 加载专业失败:', error)
      specialtyList.value = []
      return false
    }
  }

  async function load(): Promise<void> {
    await loadSpecialties()
    await loadRecords()
  }

  /** " 刷新数据 ": both lists from the server, whatever the cache holds. */
  async function refresh(): Promise<boolean> {
    ElMessage.info(REFRESHING_TEXT)
    cacheUtils.remove(errorQuestionsKey(userId()))
    cacheUtils.remove(specialtyListKey(userId()))
    const specialtiesLoaded = await loadSpecialties(true)
    const recordsLoaded = await loadRecords(true)
    if (specialtiesLoaded && recordsLoaded) return true
    ElMessage.error(REFRESH_FAILED_TEXT)
    return false
  }

  function setFilter(value: FilterValue): void {
    filterType.value = value
    currentPage.value = 1
  }

  return {
    datasource,
    specialtyList,
    filterType,
    currentPage,
    pageSize,
    selection,
    loading,
    filtered,
    pageRows,
    tree,
    load,
    loadRecords,
    loadSpecialties,
    refresh,
    setFilter,
  }
}

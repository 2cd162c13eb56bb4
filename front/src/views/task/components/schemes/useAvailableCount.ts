// "可用数量" of the scheme dialog: asked again whenever its conditions change, only once a type,
// a difficulty (简单 is 0 and counts) and the specialty are known. Only the newest question's
// answer is shown; answers to older conditions that arrive late are dropped.

import type { Ref } from 'vue'
import { ref, watch } from 'vue'

import type { QuestionCountQuery } from '@/api/exam/scheme'
import { SchemeApi } from '@/api/exam/scheme'

import { failureText } from '../failureText'

export interface CountConditions {
  taskSpecialty?: string
  spName?: string
  quLevel?: number | string | null
  pointIds: Array<string | number>
  keyword: string[]
}

type CountCall = Pick<typeof SchemeApi, 'getQuestionCount'>

function queryOf(conditions: CountConditions): QuestionCountQuery | undefined {
  const { taskSpecialty, spName, quLevel } = conditions
  if (!taskSpecialty || !spName || quLevel === undefined || quLevel === null || quLevel === '') return undefined
  return {
    taskSpecialty,
    pointIds: [...conditions.pointIds],
    spName,
    quLevel: Number(quLevel),
    keyword: [...conditions.keyword],
  }
}

export function useAvailableCount(conditions: Ref<CountConditions>, api: CountCall = SchemeApi) {
  const available = ref(0)
  let round = 0
  let pending: Promise<void> = Promise.resolve()

  async function ask(query: QuestionCountQuery, mine: number): Promise<void> {
    try {
      const reply = await api.getQuestionCount(query)
      if (mine === round) available.value = Number(reply ?? 0) || 0
    } catch (error) {
      if (mine !== round) return
      console.warn('[试卷方案] 可用数量获取失败:', failureText(error))
      available.value = 0
    }
  }

  function refresh(): void {
    const mine = ++round
    const query = queryOf(conditions.value)
    if (!query) {
      available.value = 0
      pending = Promise.resolve()
      return
    }
    pending = ask(query, mine)
  }

  watch(conditions, refresh, { deep: true })

  /** Resolves once the count for the current conditions is known. */
  async function settled(): Promise<void> {
    let waited: Promise<void>
    do {
      waited = pending
      await waited
    } while (waited !== pending)
  }

  return { available, refresh, settled }
}

// The parameters form of a task: loaded from the server before it is shown, and saved whole after
// each change the teacher makes. Saves never overlap: while one is on its way, later changes wait
// and the newest form follows it, so the server ends with what the teacher typed last.

import type { Ref } from 'vue'
import { reactive, ref } from 'vue'

import type { ParamRecord } from '@/api/exam/param'
import { ParamApi } from '@/api/exam/param'
import { useMessage } from '@/hooks/web/useMessage'

import { failureText } from '../failureText'
import type { ParamField } from './paramFields'
import { emptyParams, NO } from './paramFields'

export type ParamFormState = 'loading' | 'ready' | 'failed'

type ParamCalls = Pick<typeof ParamApi, 'getParam' | 'updateParam'>

export function useParamForm(taskId: Ref<string | number | undefined>, api: ParamCalls = ParamApi) {
  const message = useMessage()
  const form = reactive<ParamRecord>(emptyParams())
  const state = ref<ParamFormState>('loading')

  let saving = false
  let changedWhileSaving = false
  // A reload answers for the form as it was asked; a newer load wins.
  let loadRound = 0

  async function load(): Promise<void> {
    const id = taskId.value
    if (id === undefined || id === null || id === '') return
    const round = ++loadRound
    state.value = 'loading'
    try {
      const stored = await api.getParam(id)
      if (round !== loadRound) return
      for (const key of Object.keys(form)) Reflect.deleteProperty(form, key)
      Object.assign(form, emptyParams(), stored ?? {}, { taskId: id })
      state.value = 'ready'
    } catch (error) {
      if (round !== loadRound) return
      // Without the stored values any change would overwrite them with blanks: the form stays hidden.
      console.warn('[参数设置] 加载失败:', failureText(error))
      message.error(`获取参数失败：${failureText(error)}`)
      state.value = 'failed'
    }
  }

  async function save(): Promise<void> {
    if (saving) {
      changedWhileSaving = true
      return
    }
    saving = true
    try {
      do {
        changedWhileSaving = false
        await api.updateParam({ ...form })
      } while (changedWhileSaving)
    } catch (error) {
      // The server keeps what it had: show that instead of what failed to arrive.
      console.warn('[参数设置] 保存失败:', failureText(error))
      message.error(`参数保存失败：${failureText(error)}`)
      saving = false
      await load()
      return
    }
    saving = false
  }

  /** A teacher's change of one field: a form without the password check keeps no password. */
  function change(field: ParamField, value: string): Promise<void> {
    if (state.value !== 'ready') return Promise.resolve()
    form[field] = value
    if (form.isExamPassword === NO) form.examPassword = ''
    return save()
  }

  return { form, state, load, change }
}

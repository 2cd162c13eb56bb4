// The scheme list of a task: its query, the difficulty names, deleting after the confirm box, and
// the buttons a teacher's rights show.

import { flushPromises, mount } from '@vue/test-utils'
import { ElMessageBox } from 'element-plus'
import { setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { createApp } from 'vue'

import { SchemeApi } from '@/api/exam/scheme'
import { hasPermi } from '@/directives/permission/hasPermi'
import { setI18nInstance } from '@/locales/instance'
import { setupI18n } from '@/locales/setupI18n'
import { store } from '@/store'
import { useUserStoreWithOut } from '@/store/modules/user'

import SchemeStep from '../SchemeStep.vue'

const ROWS = [
  { schemeId: 11, spName: '选择题', quLevel: '0', quNumbers: 5, quScores: 2, subtotalScore: 10 },
  { schemeId: 12, spName: '操作题', quLevel: '4', quNumbers: 1, quScores: 10, subtotalScore: 10 },
]

function spyCalls() {
  return {
    getCourseList: vi.spyOn(SchemeApi, 'getCourseList').mockResolvedValue(['选择题', '操作题']),
    pageSchemes: vi.spyOn(SchemeApi, 'pageSchemes').mockResolvedValue(ROWS.map((row) => ({ ...row }))),
    deleteScheme: vi.spyOn(SchemeApi, 'deleteScheme').mockResolvedValue(true),
  }
}

let calls: ReturnType<typeof spyCalls>

async function mountStep() {
  const wrapper = mount(SchemeStep, {
    props: { task: { taskId: 'T101', taskSpecialty: '计算机应用' } },
    attachTo: document.body,
    global: { plugins: [store], directives: { hasPermi }, stubs: { Icon: true, SchemeDialog: true } },
  })
  await flushPromises()
  return wrapper
}

beforeEach(async () => {
  setActivePinia(store)
  await setupI18n(createApp(SchemeStep))
  useUserStoreWithOut().permissions = new Set(['*:*:*'])
  calls = spyCalls()
})

afterEach(() => {
  setI18nInstance(undefined)
  vi.restoreAllMocks()
  document.body.innerHTML = ''
})

describe('scheme list', () => {
  it("loads the task's schemes and names their difficulties", async () => {
    const wrapper = await mountStep()
    expect(calls.pageSchemes).toHaveBeenCalledWith({ pageNo: 1, pageSize: 10, taskId: 'T101', spName: undefined })
    const levels = wrapper.findAll('.el-table__body tr').map((row) => row.findAll('td')[2]?.text())
    expect(levels).toEqual(['简单', '未知'])
  })

  it.each([
    ['cancel', 0, 1],
    ['confirm', 1, 2],
  ] as const)('delete answered with %s sends %i deletes', async (answer, deletes, loads) => {
    const wrapper = await mountStep()
    vi.spyOn(ElMessageBox, 'confirm').mockImplementation(
      () => (answer === 'confirm' ? Promise.resolve('confirm') : Promise.reject('cancel')) as never,
    )
    await wrapper.find('.el-table__body [data-action="delete"]').trigger('click')
    await flushPromises()
    expect(calls.deleteScheme).toHaveBeenCalledTimes(deletes)
    if (deletes) expect(calls.deleteScheme).toHaveBeenCalledWith(11)
    expect(calls.pageSchemes).toHaveBeenCalledTimes(loads)
  })

  it('shows no guarded button to a teacher without the task rights', async () => {
    useUserStoreWithOut().permissions = new Set(['system:post:query'])
    const wrapper = await mountStep()
    expect(wrapper.find('[data-action="create"]').exists()).toBe(false)
    expect(wrapper.find('[data-action="view"]').exists()).toBe(false)
    expect(wrapper.find('[data-action="delete"]').exists()).toBe(false)
    expect(wrapper.find('[data-action="search"]').exists()).toBe(true)
  })
})

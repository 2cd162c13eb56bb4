// The list family's variants on a fixture page: status switch, batch delete, detail dialog, tree
// table, embedded list, and the reset of a date-range filter.

import { flushPromises, mount } from '@vue/test-utils'
import { ElMessage, ElMessageBox, vLoading } from 'element-plus'
import { setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { createApp, nextTick } from 'vue'

import { hasPermi } from '@/directives/permission'
import { setI18nInstance } from '@/locales/instance'
import { setupI18n } from '@/locales/setupI18n'
import { store } from '@/store'
import { useUserStoreWithOut } from '@/store/modules/user'

import CrudListPage from '../CrudListPage.vue'
import type { CrudListDescriptor } from '../types'

interface Item {
  id: number
  parentId?: number
  name: string
  status: unknown
  remark?: string
}

const ROWS: Item[] = [
  { id: 1, name: '甲', status: 0, remark: '第一' },
  { id: 2, name: '乙', status: 1 },
  // Values a server may send that match neither state: the switch must not call the server for them.
  { id: 3, name: '丙', status: '0' },
  { id: 4, name: '丁', status: null },
]

function api() {
  return {
    page: vi.fn().mockResolvedValue({ list: ROWS.map((row) => ({ ...row })), total: ROWS.length }),
    list: vi.fn().mockResolvedValue([
      { id: 10, parentId: 0, name: '根', status: 0 },
      { id: 11, parentId: 10, name: '枝', status: 0 },
    ]),
    get: vi.fn().mockResolvedValue({ id: 1, name: '甲（服务器）', status: 0, remark: '服务器备注' }),
    delete: vi.fn().mockResolvedValue(true),
    deleteList: vi.fn().mockResolvedValue(true),
    updateStatus: vi.fn().mockResolvedValue(true),
  }
}

type FakeApi = ReturnType<typeof api>

function descriptorOf(fake: FakeApi, extra: Partial<CrudListDescriptor<Item>> = {}): CrudListDescriptor<Item> {
  return {
    name: '测试项目',
    api: fake,
    permission: 'test:item',
    filters: [
      { field: 'name', label: '名称', kind: 'input' },
      { field: 'createTime', label: '创建时间', kind: 'dateRange' },
    ],
    columns: [
      { field: 'name', label: '名称' },
      { field: 'status', label: '状态', kind: 'status' },
    ],
    statusSwitch: {},
    batchDelete: true,
    detail: { title: '项目详情', schema: [{ field: 'name', label: '名称' }, { field: 'remark', label: '备注' }] },
    ...extra,
  }
}

async function mountPage(descriptor: CrudListDescriptor<Item>, props: Record<string, unknown> = {}) {
  const wrapper = mount(CrudListPage, {
    props: { descriptor, ...props },
    attachTo: document.body,
    global: {
      plugins: [store],
      directives: { hasPermi, loading: vLoading },
      stubs: { Icon: true },
    },
  })
  await flushPromises()
  return wrapper
}

function answerConfirm(answer: 'confirm' | 'cancel') {
  return vi
    .spyOn(ElMessageBox, 'confirm')
    .mockImplementation(() => (answer === 'confirm' ? Promise.resolve('confirm') : Promise.reject('cancel')) as never)
}

beforeEach(async () => {
  setActivePinia(store)
  await setupI18n(createApp(CrudListPage))
  useUserStoreWithOut().permissions = new Set(['*:*:*'])
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
})

afterEach(() => {
  setI18nInstance(undefined)
  vi.restoreAllMocks()
  document.body.innerHTML = ''
})

function rowSwitch(wrapper: Awaited<ReturnType<typeof mountPage>>, id: number) {
  return wrapper.find(`.el-table__body [data-status-switch="${id}"]`)
}

describe('status switch', () => {
  it('calls nothing while the rows render, whatever their status values', async () => {
    const fake = api()
    const wrapper = await mountPage(descriptorOf(fake))
    expect(wrapper.findAll('.el-table__body .el-switch')).toHaveLength(4)
    expect(fake.updateStatus).not.toHaveBeenCalled()
    expect(rowSwitch(wrapper, 1).classes()).toContain('is-checked')
    expect(rowSwitch(wrapper, 2).classes()).not.toContain('is-checked')
    expect(rowSwitch(wrapper, 3).classes()).toContain('is-checked')
    expect(rowSwitch(wrapper, 4).classes()).not.toContain('is-checked')
  })

  it('asks naming the new state and the record; cancel leaves the switch and the server alone', async () => {
    const fake = api()
    const wrapper = await mountPage(descriptorOf(fake))
    const confirm = answerConfirm('cancel')
    await rowSwitch(wrapper, 1).trigger('click')
    await flushPromises()
    expect(confirm.mock.calls[0]?.[0]).toBe('确认要"停用""甲"吗？')
    expect(fake.updateStatus).not.toHaveBeenCalled()
    expect(rowSwitch(wrapper, 1).classes()).toContain('is-checked')
  })

  it('on confirmation updates the status and reloads; a failure leaves the switch as it was', async () => {
    const fake = api()
    const wrapper = await mountPage(descriptorOf(fake))
    answerConfirm('confirm')
    await rowSwitch(wrapper, 2).trigger('click')
    await flushPromises()
    expect(fake.updateStatus).toHaveBeenCalledWith(2, 0)
    expect(fake.page).toHaveBeenCalledTimes(2)

    fake.updateStatus.mockRejectedValueOnce(new Error('refused'))
    await rowSwitch(wrapper, 1).trigger('click')
    await flushPromises()
    expect(fake.updateStatus).toHaveBeenLastCalledWith(1, 1)
    expect(fake.page).toHaveBeenCalledTimes(2)
    expect(rowSwitch(wrapper, 1).classes()).toContain('is-checked')
  })
})

describe('batch delete', () => {
  it('with nothing selected says so and sends nothing; then deletes the selection in one call', async () => {
    const fake = api()
    const warning = vi.spyOn(ElMessage, 'warning')
    const wrapper = await mountPage(descriptorOf(fake))
    await wrapper.find('[data-action="delete-batch"]').trigger('click')
    await flushPromises()
    expect(warning).toHaveBeenCalledWith('请选择需要删除的数据')
    expect(fake.deleteList).not.toHaveBeenCalled()

    const checkboxes = wrapper.findAll('.el-table__body .el-checkbox__original')
    await checkboxes[0]?.setValue(true)
    await checkboxes[2]?.setValue(true)
    await flushPromises()
    answerConfirm('confirm')
    await wrapper.find('[data-action="delete-batch"]').trigger('click')
    await flushPromises()
    expect(fake.deleteList).toHaveBeenCalledTimes(1)
    expect(fake.deleteList).toHaveBeenCalledWith([1, 3])
    expect(fake.page).toHaveBeenCalledTimes(2)
  })

  it('may be disabled while nothing is selected, and may say so with its own error', async () => {
    const fake = api()
    const error = vi.spyOn(ElMessage, 'error')
    const disabled = await mountPage(descriptorOf(fake, { batchDelete: { disabledWhileEmpty: true } }))
    const button = () => disabled.find('[data-action="delete-batch"]')
    expect(button().attributes('disabled')).toBeDefined()
    await disabled.findAll('.el-table__body .el-checkbox__original')[0]?.setValue(true)
    await flushPromises()
    expect(button().attributes('disabled')).toBeUndefined()

    const own = await mountPage(descriptorOf(fake, { batchDelete: { emptyError: '请至少选择一条数据' } }))
    await own.find('[data-action="delete-batch"]').trigger('click')
    await flushPromises()
    expect(error).toHaveBeenCalledWith('请至少选择一条数据')
    expect(fake.deleteList).not.toHaveBeenCalled()
  })
})

describe('detail dialog', () => {
  it('shows the record read from the server in a description list', async () => {
    const fake = api()
    const wrapper = await mountPage(descriptorOf(fake))
    await wrapper.findAll('[data-action="detail"]')[0]?.trigger('click')
    await flushPromises()
    expect(fake.get).toHaveBeenCalledWith(1)
    const dialog = document.body.querySelector('.console-dialog')
    expect(dialog?.textContent).toContain('项目详情')
    expect(dialog?.textContent).toContain('甲（服务器）')
    expect(dialog?.textContent).toContain('服务器备注')
  })
})

describe('tree list', () => {
  it('reads the whole list, nests it by parent id, shows no pager and rebuilds on expand/collapse', async () => {
    const fake = api()
    const wrapper = await mountPage(descriptorOf(fake, { tree: {}, statusSwitch: undefined, batchDelete: false, columns: [{ field: 'name', label: '名称' }] }))
    expect(fake.list).toHaveBeenCalledTimes(1)
    expect(fake.page).not.toHaveBeenCalled()
    expect(wrapper.find('.pagination').exists()).toBe(false)
    expect(wrapper.text()).toContain('根')
    expect(wrapper.text()).toContain('枝')
    expect(wrapper.find('[data-action="expand"]').text()).toBe('展开/折叠')
    const before = wrapper.find('.el-table').element
    await wrapper.find('[data-action="expand"]').trigger('click')
    await nextTick()
    await nextTick()
    expect(wrapper.find('.el-table').element).not.toBe(before)
  })
})

describe('embedded list', () => {
  it('filters by the parent id and reloads page 1 when the parent changes', async () => {
    const fake = api()
    const descriptor = descriptorOf(fake, { embedded: { field: 'customerId' } })
    const wrapper = await mountPage(descriptor, { parentId: 7 })
    expect(fake.page).toHaveBeenLastCalledWith(expect.objectContaining({ customerId: 7, pageNo: 1 }))
    await wrapper.setProps({ parentId: 8 })
    await flushPromises()
    expect(fake.page).toHaveBeenLastCalledWith(expect.objectContaining({ customerId: 8, pageNo: 1 }))
  })

  it('shows nothing until the parent is known', async () => {
    const fake = api()
    await mountPage(descriptorOf(fake, { embedded: { field: 'customerId' } }))
    expect(fake.page).not.toHaveBeenCalled()
  })
})

describe('reset', () => {
  it('clears text and date-range filters and asks for page 1', async () => {
    const fake = api()
    const wrapper = await mountPage(descriptorOf(fake))
    const exposed = wrapper.vm as unknown as { queryParams: Record<string, unknown> }
    exposed.queryParams.name = '甲'
    exposed.queryParams.createTime = ['2026-01-01 00:00:00', '2026-01-31 23:59:59']
    exposed.queryParams.pageNo = 3
    await wrapper.find('[data-action="reset"]').trigger('click')
    await flushPromises()
    expect(fake.page).toHaveBeenLastCalledWith({ pageNo: 1, pageSize: 10, name: '', createTime: [] })
  })
})

// The session dialog: a new session's batch from the given clock, an edit keeps its batch, the
// end must follow the start, minute windows are whole and not negative; the batch assignment
// sends nothing without a paper.

import { flushPromises, mount } from '@vue/test-utils'
import { ElMessage } from 'element-plus'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { SmsChannelApi } from '@/api/exam/session'

vi.mock('@/utils/dict', async (original) => ({
  ...(await original<object>()),
  getStrDictOptions: () => [
    { label: '是', value: '0' },
    { label: '否', value: '1' },
  ],
}))

import BatchAssignDialog from '../BatchAssignDialog.vue'
import SessionDialog from '../SessionDialog.vue'

const TASK = { taskId: 'T101', taskSpecialty: '计算机应用' }
const GLOBAL = { stubs: { Icon: true } }

function spyCalls() {
  return {
    addSession: vi.spyOn(SmsChannelApi, 'addSession').mockResolvedValue(true),
    updateSession: vi.spyOn(SmsChannelApi, 'updateSession').mockResolvedValue(true),
    getPaperByTaskIdByType: vi.spyOn(SmsChannelApi, 'getPaperByTaskIdByType').mockResolvedValue({ paperId: ['P201', 'P206'], selectedIds: [] }),
    setSessions: vi.spyOn(SmsChannelApi, 'setSessions').mockResolvedValue(true),
  }
}

let calls: ReturnType<typeof spyCalls>

async function openSession(row?: Record<string, unknown>) {
  const wrapper = mount(SessionDialog, {
    props: { task: TASK, now: () => new Date(2024, 2, 5, 14, 7, 9), random: () => 0.00042 },
    attachTo: document.body,
    global: GLOBAL,
  })
  await (wrapper.vm as unknown as { open: (row?: unknown) => Promise<void> }).open(row)
  await flushPromises()
  return wrapper
}

function input(field: string): HTMLInputElement {
  return document.querySelector(`.session-dialog [data-field="${field}"] input`) as HTMLInputElement
}

async function type(field: string, value: string) {
  const box = input(field)
  box.value = value
  box.dispatchEvent(new Event('input'))
  await flushPromises()
}

async function save() {
  ;(document.querySelector('.session-dialog [data-action="save"]') as HTMLElement).click()
  await flushPromises()
}

function fieldsInError(): string[] {
  return [...document.querySelectorAll('.session-dialog .el-form-item.is-error')].map((node) => node.getAttribute('data-field') ?? '')
}

const FILLED = {
  sessionId: 7,
  taskId: 'T101',
  batch: '2023010100000012345',
  startTime: '2024-03-05 08:00:00',
  endTime: '2024-03-05 10:00:00',
  allowEntry: '15',
  endAllowEntry: '30',
  allowSubmission: '10',
  status: '0',
}

beforeEach(() => {
  calls = spyCalls()
})

afterEach(() => {
  vi.restoreAllMocks()
  document.body.innerHTML = ''
})

describe('session dialog', () => {
  it('gives a new session a batch of the local date and time and five drawn digits', async () => {
    await openSession()
    expect(input('batch').value).toBe('2024030514070900042')
    expect(input('taskId').value).toBe('T101')
  })

  it('keeps the batch of an edited session and sends the minutes as text', async () => {
    await openSession({ ...FILLED })
    expect(input('batch').value).toBe(FILLED.batch)
    await save()
    expect(calls.updateSession).toHaveBeenCalledWith({ ...FILLED })
    expect(calls.addSession).not.toHaveBeenCalled()
  })

  it.each([
    ['an end before the start', { endTime: '2024-03-05 07:00:00' }, 'endTime'],
    ['an end at the start', { endTime: '2024-03-05 08:00:00' }, 'endTime'],
    ['minutes "abc"', { allowEntry: 'abc' }, 'allowEntry'],
    ['minutes "-5"', { allowSubmission: '-5' }, 'allowSubmission'],
    ['minutes "1.5"', { endAllowEntry: '1.5' }, 'endAllowEntry'],
  ])('refuses %s and sends nothing', async (_case, change, field) => {
    await openSession({ ...FILLED, ...change })
    await save()
    expect(calls.updateSession).not.toHaveBeenCalled()
    expect(fieldsInError()).toEqual([field])
  })

  it('accepts 0 minutes typed with spaces, sent trimmed', async () => {
    await openSession({ ...FILLED })
    await type('allowEntry', ' 0 ')
    await save()
    expect(calls.updateSession).toHaveBeenCalledWith({ ...FILLED, allowEntry: '0' })
  })
})

describe('batch assignment', () => {
  it('sends nothing without a paper on the right, and the chosen ones otherwise', async () => {
    const warning = vi.spyOn(ElMessage, 'warning').mockImplementation(() => ({ close: () => undefined }) as never)
    vi.spyOn(ElMessage, 'success').mockImplementation(() => ({ close: () => undefined }) as never)
    const wrapper = mount(BatchAssignDialog, { props: { task: TASK }, attachTo: document.body, global: GLOBAL })
    const open = (wrapper.vm as unknown as { open: (ids: unknown[]) => Promise<void> }).open
    await open([7, 8])
    await flushPromises()
    expect(calls.getPaperByTaskIdByType).toHaveBeenCalledWith({ taskId: 'T101', rows: [7, 8] })
    ;(document.querySelector('.batch-assign-dialog [data-action="save"]') as HTMLElement).click()
    await flushPromises()
    expect(warning).toHaveBeenCalledWith('请至少选择一个试卷')
    expect(calls.setSessions).not.toHaveBeenCalled()

    calls.getPaperByTaskIdByType.mockResolvedValueOnce({ paperId: ['P201', 'P206'], selectedIds: ['P206'] })
    await open([7])
    await flushPromises()
    ;(document.querySelector('.batch-assign-dialog [data-action="save"]') as HTMLElement).click()
    await flushPromises()
    expect(calls.setSessions).toHaveBeenCalledWith({ selectedIds: ['P206'], rows: [7] })
  })
})

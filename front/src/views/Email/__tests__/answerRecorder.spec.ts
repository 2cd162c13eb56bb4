// @vitest-environment node
import { beforeEach, describe, expect, it, vi } from 'vitest'

import { DummyAnswerPostError, WrongQuestionError } from '@/api/exam/dummyAnswer'
import { bodyText } from '@/api/exam/__tests__/examRoom'
import { EDGE_QUESTION, MAIL_QUESTION, seedExamPage, useJudgeRoom } from '@/api/exam/__tests__/judgeRoom'
import type * as HostModule from '@/host'

import { recordInOrder, updateEmailSetting } from '../answerRecorder'

const PASSWORD = 'mail-pass'
vi.mock('@/host', async (importOriginal) => ({
  ...(await importOriginal<typeof HostModule>()),
  hostSetting: (key: string) => (key === 'judgePassword' ? PASSWORD : undefined),
}))

// The exam room's paper P201: its browser and mail questions.
const PAPER = [
  { quId: EDGE_QUESTION, subjectName: 'windows网络设置' },
  { quId: MAIL_QUESTION, subjectName: '邮箱' },
]
const WORKSPACE = 'D:\\KSWJ\\2024001\\222333'
const POST_PATH = '/exam/auto/judgementForEmailDummyToJson'

interface FaultBook {
  add(rule: object): number
  clear(): void
}

interface AnswerStore {
  dummiesUnder(
    root: string,
    stuId: string,
    paperId: string,
  ): Promise<Array<{ answers: Record<string, unknown>; history: Array<{ key: string; value: unknown }> }>>
}

const suite = useJudgeRoom(PASSWORD)

function seed(questionId: string): void {
  seedExamPage({
    examQuestionList: JSON.stringify(PAPER),
    currentQuestionId: questionId,
    currentFilePath: WORKSPACE,
    currentQuestionQuNum: '14',
    temporaryId: 'fedcba9876543210',
  })
}

const posted = () => suite.room.judge.log.find(POST_PATH, 'POST').map((entry) => JSON.parse(bodyText(entry)))
const faults = () => (suite.room.judge as unknown as { faults: FaultBook }).faults
const store = () => (suite.room.judge as unknown as { store: AnswerStore }).store

beforeEach(() => {
  faults().clear()
  vi.spyOn(console, 'info').mockImplementation(() => undefined)
})

describe('recording a mail answer', () => {
  it.each([
    [{ category: 'common', key: 'fontSize', value: 2 } as const, 'email_common_fontSize', 2],
    [{ category: 'common', key: 'emailCount', value: '50' } as const, 'email_common_emailCount', '50'],
    [{ category: 'account', key: 'birthdayVisible', value: true } as const, 'email_account_birthdayVisible', 'true'],
    [{ category: 'write', key: 'recipient', value: 'a@b.cn' } as const, 'email_write_recipient', 'a@b.cn'],
  ])('posts %o under %s with the value %o', async (answer, key, value) => {
    seed(MAIL_QUESTION)
    await updateEmailSetting('测试', answer)
    expect(posted()).toEqual([
      {
        stuId: '7',
        paperId: 'P201',
        filePath: `${WORKSPACE}\\邮箱\\14`,
        questionId: MAIL_QUESTION,
        edgeAnswerKeys: key,
        edgeAnswerValues: value,
        schoolName: '星河职业学校',
        temporaryId: 'fedcba9876543210',
      },
    ])
  })

  it('posts nothing while the main window shows a question of another subject', async () => {
    seed(EDGE_QUESTION)
    await expect(
      updateEmailSetting('测试', { category: 'common', key: 'weather', value: true }),
    ).rejects.toBeInstanceOf(WrongQuestionError)
    expect(suite.room.judge.log.all()).toEqual([])
  })
})

describe('answers made in quick succession', () => {
  it('reach the judge in the order they were made, so its last value is the last change', async () => {
    seed(MAIL_QUESTION)
    // The first answer is held up on its way; the second must not overtake it.
    faults().add({ path: POST_PATH, method: 'POST', times: 1, action: { kind: 'delay', ms: 200 } })
    await Promise.all([
      updateEmailSetting('常规设置', { category: 'common', key: 'weather', value: true }),
      updateEmailSetting('常规设置', { category: 'common', key: 'weather', value: false }),
    ])
    const [record] = await store().dummiesUnder(WORKSPACE, '7', 'P201')
    expect(record?.history.slice(-2).map((entry) => entry.value)).toEqual(['true', 'false'])
    expect(record?.answers.email_common_weather).toBe('false')
  })

  it('go on after one the judge refused', async () => {
    seed(MAIL_QUESTION)
    faults().add({ path: POST_PATH, method: 'POST', times: 1, action: { kind: 'status', status: 500 } })
    const refused = updateEmailSetting('常规设置', { category: 'common', key: 'language', value: 'en' })
    const next = updateEmailSetting('常规设置', { category: 'common', key: 'language', value: 'zh_cn' })
    await expect(refused).rejects.toBeInstanceOf(DummyAnswerPostError)
    await expect(next).resolves.toMatchObject({ edgeAnswerValues: 'zh_cn' })
  })
})

describe('recording a mail action field by field', () => {
  const answers = [
    { category: 'write', key: 'recipient', value: 'a@b.cn' },
    { category: 'write', key: 'subject', value: 's' },
    { category: 'write', key: 'content', value: 'c' },
  ] as const

  it('records the fields one after the other, in order', async () => {
    seed(MAIL_QUESTION)
    const outcome = await recordInOrder('发送邮件', answers)
    expect(outcome.ok).toBe(true)
    expect(posted().map((body) => body.edgeAnswerKeys)).toEqual([
      'email_write_recipient',
      'email_write_subject',
      'email_write_content',
    ])
  })

  it('stops at the first field the judge does not take', async () => {
    seed(MAIL_QUESTION)
    faults().add({ path: POST_PATH, method: 'POST', times: 1, action: { kind: 'status', status: 500 } })
    const outcome = await recordInOrder('发送邮件', answers)
    expect(outcome).toMatchObject({ ok: false, recorded: 0 })
    expect(posted()).toHaveLength(1)
  })
})

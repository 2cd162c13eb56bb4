// @vitest-environment node
import { describe, expect, it, vi } from 'vitest'

import type * as HostModule from '@/host'

import type { DummySubject } from '../dummyAnswer'
import {
  buildDummyAnswerRequest,
  DUMMY_ANSWER_TIMEOUT_MS,
  DummyAnswerContextError,
  DummyAnswerPostError,
  postDummyAnswer,
  WrongQuestionError,
} from '../dummyAnswer'
import { bodyText } from './examRoom'
import { EDGE_QUESTION, MAIL_QUESTION, seedExamPage, useJudgeRoom } from './judgeRoom'

const PASSWORD = 'dummy-pass'
vi.mock('@/host', async (importOriginal) => ({
  ...(await importOriginal<typeof HostModule>()),
  hostSetting: (key: string) => (key === 'judgePassword' ? PASSWORD : undefined),
}))

const PAPER = [
  { quId: '201001', subjectName: '选择题' },
  { quId: EDGE_QUESTION, subjectName: 'windows网络设置' },
  { quId: MAIL_QUESTION, subjectName: '邮箱' },
]
const WORKSPACE = 'D:\\KSWJ\\2024001\\345678'

/** Storage as the exam page leaves it with `questionId` shown. */
function seed(questionId: string, quNum: string, extra: Record<string, string> = {}): void {
  seedExamPage({
    examQuestionList: JSON.stringify(PAPER),
    currentQuestionId: questionId,
    currentFilePath: WORKSPACE,
    currentQuestionQuNum: quNum,
    ...extra,
  })
}

const suite = useJudgeRoom(PASSWORD)

describe('the answer request built from storage', () => {
  it.each([
    ['windows网络设置', EDGE_QUESTION, '4', `${WORKSPACE}\\windows网络设置\\4`],
    ['邮箱', MAIL_QUESTION, '11', `${WORKSPACE}\\邮箱\\11`],
    ['windows网络设置', EDGE_QUESTION, '', `${WORKSPACE}\\windows网络设置\\`],
  ] as const)('%s question %s number "%s" → %s', (subject, questionId, quNum, filePath) => {
    seed(questionId, quNum)
    expect(buildDummyAnswerRequest(subject, 'maskDisplay', true)).toEqual({
      stuId: '7',
      paperId: 'P201',
      filePath,
      questionId,
      edgeAnswerKeys: 'maskDisplay',
      edgeAnswerValues: 'true',
      schoolName: '星河职业学校',
    })
  })

  it.each([
    [true, 'true'],
    [false, 'false'],
    ['strict', 'strict'],
    [2, 2],
    [0, 0],
    ['25', '25'],
  ] as const)('sends %j as %j', (value, sent) => {
    seed(MAIL_QUESTION, '1')
    expect(buildDummyAnswerRequest('邮箱', 'email_common_fontSize', value).edgeAnswerValues).toBe(sent)
  })

  it('carries the temporary id only when one is stored, and reads storage at each call', () => {
    seed(EDGE_QUESTION, '4')
    expect(buildDummyAnswerRequest('windows网络设置', 'k', 'v')).not.toHaveProperty('temporaryId')
    localStorage.setItem('temporaryId', '0123456789abcdef')
    localStorage.setItem('currentQuestionQuNum', '5')
    localStorage.removeItem('examServerName')
    expect(buildDummyAnswerRequest('windows网络设置', 'k', 'v')).toMatchObject({
      temporaryId: '0123456789abcdef',
      filePath: `${WORKSPACE}\\windows网络设置\\5`,
      schoolName: '',
    })
  })

  it.each([
    ['windows网络设置', MAIL_QUESTION],
    ['邮箱', EDGE_QUESTION],
    ['邮箱', '201001'],
    ['邮箱', 'not-on-the-paper'],
    ['windows网络设置', ''],
  ] as const)('refuses a %s answer while the main window shows %s', (subject, questionId) => {
    seed(questionId, '3')
    expect(() => buildDummyAnswerRequest(subject, 'k', 'v')).toThrow(WrongQuestionError)
    expect(() => buildDummyAnswerRequest(subject, 'k', 'v')).toThrow('请回到主窗口')
  })

  it('refuses when no question is current or the paper is unreadable', () => {
    seed(EDGE_QUESTION, '3')
    localStorage.setItem('examQuestionList', '{not json')
    expect(() => buildDummyAnswerRequest('windows网络设置', 'k', 'v')).toThrow(WrongQuestionError)
    localStorage.removeItem('currentQuestionId')
    expect(() => buildDummyAnswerRequest('windows网络设置', 'k', 'v')).toThrow(WrongQuestionError)
  })

  it('refuses when no signed-in student is known', () => {
    seed(EDGE_QUESTION, '3')
    localStorage.removeItem('user')
    expect(() => buildDummyAnswerRequest('windows网络设置', 'k', 'v')).toThrow(DummyAnswerContextError)
  })
})

describe('posting an answer to the local judge', () => {
  it.each([
    ['windows网络设置', EDGE_QUESTION, '/exam/auto/judgementForEdgeDummyToJson'],
    ['邮箱', MAIL_QUESTION, '/exam/auto/judgementForEmailDummyToJson'],
  ] as const)('posts a %s answer to its operation', async (subject: DummySubject, questionId, path) => {
    seed(questionId, '2', { temporaryId: 'fedcba9876543210' })
    const request = await postDummyAnswer(subject, 'key', false)
    const logged = suite.room.judge.log.find(path)
    expect(logged).toHaveLength(1)
    expect(JSON.parse(bodyText(logged[0]!))).toEqual(request)
    expect(request).toMatchObject({ edgeAnswerValues: 'false', temporaryId: 'fedcba9876543210' })
  })

  it('posts nothing for a question of another subject', async () => {
    seed(MAIL_QUESTION, '2')
    await expect(postDummyAnswer('windows网络设置', 'maskDisplay', true)).rejects.toThrow(
      WrongQuestionError,
    )
    expect(suite.room.judge.log.all()).toEqual([])
  })

  it('rejects with a clear error when the judge refuses the answer', async () => {
    seed(EDGE_QUESTION, '2')
    const judgeFaults = (suite.room.judge as unknown as { faults: { add(rule: object): number } }).faults
    judgeFaults.add({
      path: '/exam/auto/judgementForEdgeDummyToJson',
      action: { kind: 'status', status: 500 },
      times: 1,
    })
    const failure = postDummyAnswer('windows网络设置', 'protectionLevel', 'strict')
    await expect(failure).rejects.toThrow(DummyAnswerPostError)
    await expect(failure).rejects.toThrow('作答未能记录到本机评分服务')
  })

  it('reports a judge that does not answer', async () => {
    seed(EDGE_QUESTION, '2')
    const judgeFaults = (suite.room.judge as unknown as { faults: { add(rule: object): number } }).faults
    judgeFaults.add({ path: '/exam/auto/judgementForEdgeDummyToJson', action: { kind: 'hang' }, times: 1 })
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] })
    try {
      const failure = postDummyAnswer('windows网络设置', 'maskDisplay', true)
      const settled = expect(failure).rejects.toThrow(`${DUMMY_ANSWER_TIMEOUT_MS / 1000} 秒内无应答`)
      await vi.advanceTimersByTimeAsync(DUMMY_ANSWER_TIMEOUT_MS)
      await settled
    } finally {
      vi.useRealTimers()
    }
  })
})

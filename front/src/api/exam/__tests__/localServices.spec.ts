// @vitest-environment node
import { existsSync } from 'node:fs'
import { mkdir, writeFile } from 'node:fs/promises'
import { join } from 'node:path'

import { createPinia, setActivePinia } from 'pinia'
import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest'

import type * as HostModule from '@/host'
import { useExamStore } from '@/store/modules/exam'
import { setTemporaryId } from '@/utils/temporaryId'
import { downloadFile, materialPath } from '@/views/examPaper/workspace/workspaceFolder'

import * as agent from '../agent'
import * as judge from '../judge'
import type { ExamRoom } from './examRoom'
import { bodyText, MemoryStorage, onlyRequest, startRoom } from './examRoom'

const PASSWORD = 'p@ss:wörd'
const setting = vi.hoisted(() => ({ judgePassword: undefined as string | undefined }))

vi.mock('@/host', async (importOriginal) => ({
  ...(await importOriginal<typeof HostModule>()),
  hostSetting: (key: string) => (key === 'judgePassword' ? setting.judgePassword : undefined),
}))

let room: ExamRoom

beforeAll(async () => {
  room = await startRoom(PASSWORD)
  agent.agentClient.defaults.baseURL = room.agent.url
  judge.judgeClient.defaults.baseURL = room.judge.url
})
afterAll(async () => {
  await room.stop()
})
beforeEach(() => {
  vi.stubGlobal('localStorage', new MemoryStorage())
  setActivePinia(createPinia())
  setting.judgePassword = PASSWORD
  room.agent.log.clear()
  room.judge.log.clear()
  vi.spyOn(console, 'info').mockImplementation(() => undefined)
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
})

const WORKSPACE_FILE = 'D:\\KSWJ\\2024001\\123456\\文字\\3\\a b&c=d.docx'

describe('local agent requests', () => {
  it('encodes every value of /start and leaves out empty ones', async () => {
    const folder = join(room.driveRoot, 'D', 'KSWJ', '2024001', '123456', '文字', '3')
    await mkdir(folder, { recursive: true })
    await writeFile(join(folder, 'a b&c=d.docx'), 'x')
    await agent.AppControlApi('open', WORKSPACE_FILE, 'WPS')
    const entry = onlyRequest(room.agent, '/start')
    expect(entry.rawQuery).toBe(`file=${encodeURIComponent(WORKSPACE_FILE)}&path=WPS`)
    expect(room.agent.started.at(-1)).toMatchObject({ path: 'WPS', file: WORKSPACE_FILE })
  })

  it('sends /stopallapps lower-cased and encoded, and the agent stops them', async () => {
    room.agent.setRunningApps(['WPS Office', 'QQ&Music', 'Notepad.exe'])
    await agent.stopApps(['WPS Office', 'QQ&Music'])
    expect(onlyRequest(room.agent, '/stopallapps').rawQuery).toBe(
      'app=wps%20office&app=qq%26music',
    )
    expect(room.agent.running).toEqual(['Notepad.exe'])
  })

  it('encodes the Windows paths and addresses of /check, /openjudgement and /zipfiles', async () => {
    await agent.checkEnvironment('http://127.0.0.1:48080', 'T 1&x')
    expect(onlyRequest(room.agent, '/check').rawQuery).toBe(
      'ip=http%3A%2F%2F127.0.0.1%3A48080&taskId=T%201%26x',
    )
    await agent.openJudgement('C:\\Program Files\\Kestrova', 'http://127.0.0.1:48080')
    expect(onlyRequest(room.agent, '/openjudgement').rawQuery).toBe(
      'exepath=C%3A%5CProgram%20Files%5CKestrova%5Cjudgement%5Cjudgement.exe' +
        '&workingdirectory=C%3A%5CProgram%20Files%5CKestrova%5Cjudgement&type=2' +
        '&ip=http%3A%2F%2F127.0.0.1%3A48080',
    )
  })

  it('reads the running programs from the JSON text of data', async () => {
    room.agent.setRunningApps(['WPS Office', { message: 'QQ.exe' }])
    await expect(agent.AppAllApi()).resolves.toEqual(['WPS Office', { message: 'QQ.exe' }])
  })

  it('downloads a material into its question folder under the shared local name', async () => {
    const exam = useExamStore()
    exam.userName = '2024001'
    localStorage.setItem('fileRandomNum', '123456')
    const url = `${room.server.url}/materials/report.v2.docx`

    const named = await downloadFile(url, 'q1', '文字', '素材', '3')
    expect(named).toEqual({ filePath: 'D:\\KSWJ\\2024001\\123456\\文字\\3', fileName: '素材.docx' })
    const unnamed = await downloadFile(url, 'q1', '文字', '', '3')
    expect(unnamed.fileName).toBe('report.v2.docx')
    // The opener's path is the file the agent saved, with or without a file name.
    const root = 'D:\\KSWJ\\2024001\\123456'
    const question = { subjectName: '文字', quNum: '3' }
    expect(materialPath(root, question, { url, fileName: '素材' })).toBe(
      `${named.filePath}\\${named.fileName}`,
    )
    expect(materialPath(root, question, { url, fileName: '' })).toBe(
      `${unnamed.filePath}\\${unnamed.fileName}`,
    )
    await downloadFile(url, 'q1', '文字', '', '3', '标准答案')

    const folder = join(room.driveRoot, 'D', 'KSWJ', '2024001', '123456', '文字', '3')
    expect(existsSync(join(folder, '素材.docx'))).toBe(true)
    expect(existsSync(join(folder, '标准答案', 'report.v2.docx'))).toBe(true)
    const [first] = room.agent.log.find('/downloadfiles')
    expect(first!.method).toBe('POST')
    expect(first!.rawQuery).toBe(
      `folderPath=${encodeURIComponent(named.filePath)}&filesurl=${encodeURIComponent(url)}` +
        `&filename=${encodeURIComponent('素材')}`,
    )
  })

  it('asks the agent for nothing when a question has no number', async () => {
    const exam = useExamStore()
    exam.userName = '2024001'
    localStorage.setItem('fileRandomNum', '123456')
    await expect(
      downloadFile(`${room.server.url}/materials/sum.c`, 'q1', '编程题', '', undefined),
    ).rejects.toThrow('题号')
    expect(room.agent.log.find('/downloadfiles')).toEqual([])
  })
})

const TEMPORARY_ID = '0123456789abcdef'
// Questions of the sample paper P201: the first choice question and its first option.
const CHOICE_ID = '201001'
const ANSWER_ID = '2010011'
const OPENED_ID = '201002'
const RECORD = { filePath: 'D:\\KSWJ\\2024001\\123456', paperId: 'P201', stuId: '2024001' }

describe('local judge requests', () => {
  it('authenticates every request with Basic exam:<installation password>', async () => {
    await judge.getChoiceInfo(RECORD)
    const entry = onlyRequest(room.judge, '/exam/info/getChoiceInfo')
    const expected = Buffer.from(`exam:${PASSWORD}`, 'utf8').toString('base64')
    expect(entry.headers.authorization).toBe(`Basic ${expected}`)
    expect(entry.headers['content-type']).toMatch(/^application\/json/)
  })

  it('adds the temporary id to answers, judging and the score, not to marks or reads', async () => {
    setTemporaryId(TEMPORARY_ID)
    const school = { ...RECORD, schoolName: '星河职业学校' }
    await judge.saveSelectQuestion({ ...RECORD, questionId: CHOICE_ID, choiceAnswerId: ANSWER_ID })
    await judge.judgementForButtonToJson({ ...RECORD, questionId: OPENED_ID })
    await judge.judgementForMysqlFile(school)
    await judge.judgeQuestionType('Choice', school)
    await judge.getButtonInfo(RECORD)
    await judge.getStuSource({ stuId: '2024001', paperId: 'P201', schoolName: '星河职业学校' })

    const body = (path: string) => JSON.parse(bodyText(onlyRequest(room.judge, path)))
    expect(body('/exam/auto/judgementForChoiceToJson')).toEqual({
      ...RECORD, questionId: CHOICE_ID, choiceAnswerId: ANSWER_ID, temporaryId: TEMPORARY_ID,
    })
    expect(body('/exam/auto/judgementForButtonToJson')).toEqual({
      ...RECORD, questionId: OPENED_ID, choiceAnswerId: OPENED_ID,
    })
    expect(body('/exam/auto/judgementForMysqlFile').temporaryId).toBe(TEMPORARY_ID)
    expect(body('/exam/auto/judgementForChoice').temporaryId).toBe(TEMPORARY_ID)
    expect(body('/exam/info/getButtonInfo')).toEqual(RECORD)
    const score = new URLSearchParams(onlyRequest(room.judge, '/exam/auto/getStuSource').rawQuery)
    expect(score.get('temporaryId')).toBe(TEMPORARY_ID)
    expect(score.get('schoolName')).toBe('星河职业学校')
  })

  it('sends no temporary id when none is set', async () => {
    await judge.saveSelectQuestion({ ...RECORD, questionId: CHOICE_ID, choiceAnswerId: ANSWER_ID })
    const sent = JSON.parse(bodyText(onlyRequest(room.judge, '/exam/auto/judgementForChoiceToJson')))
    expect(sent).not.toHaveProperty('temporaryId')
  })

  type JudgeFaults = { faults: { add(rule: object): number; clear(): void } }
  const faultsOf = () => (room.judge as unknown as JudgeFaults).faults
  const records: Array<[string, string, () => Promise<void>]> = [
    ['a choice', '/exam/auto/judgementForChoiceToJson', () =>
      judge.saveSelectQuestion({ ...RECORD, questionId: CHOICE_ID, choiceAnswerId: ANSWER_ID })],
    ['an opened mark', '/exam/auto/judgementForButtonToJson', () =>
      judge.judgementForButtonToJson({ ...RECORD, questionId: OPENED_ID })],
  ]

  it.each(records)('%s answered 200 with a failure message is not saved', async (_what, path, save) => {
    faultsOf().add({ path, times: 1, action: { kind: 'envelope', code: 500, msg: '写入答题记录失败' } })
    try {
      await expect(save()).rejects.toThrow('本机评分服务未确认保存: 写入答题记录失败')
    } finally {
      faultsOf().clear()
    }
    await expect(save()).resolves.toBeUndefined()
  })

  it.each(records)('%s answered 200 with a body that confirms nothing is not saved', async (_what, path, save) => {
    faultsOf().add({ path, times: 1, action: { kind: 'status', status: 200, body: 'OK' } })
    try {
      await expect(save()).rejects.toBeInstanceOf(judge.JudgeRequestError)
    } finally {
      faultsOf().clear()
    }
  })

  it('closes database connections with the bare list of table names', async () => {
    setTemporaryId(TEMPORARY_ID)
    await judge.deleteMysql(['stu_score', 'course'])
    expect(bodyText(onlyRequest(room.judge, '/exam/auto/delMysqlConnect'))).toBe(
      '["stu_score","course"]',
    )
  })

  it('refuses to call the judge without an installation password', async () => {
    setting.judgePassword = undefined
    await expect(judge.getChoiceInfo(RECORD)).rejects.toThrow('judgePassword')
    expect(room.judge.log.all()).toEqual([])
  })

  it('logs a failure with its message only, never the credentials', async () => {
    setting.judgePassword = 'wrong'
    const error = vi.mocked(console.error)
    const failure = await judge.getChoiceInfo(RECORD).catch((caught: unknown) => caught)
    expect(failure).toBeInstanceOf(judge.JudgeRequestError)
    expect((failure as judge.JudgeRequestError).status).toBe(401)
    expect(Object.keys(failure as object)).not.toContain('config')
    const logged = JSON.stringify(error.mock.calls)
    expect(logged).toContain('401')
    expect(logged).not.toMatch(/Basic|authorization|wrong/i)
  })
})

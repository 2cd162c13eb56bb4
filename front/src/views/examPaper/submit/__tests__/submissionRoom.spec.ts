// @vitest-environment node
// The hand-in against the exam room: the agent double packs the real workspace folder, the host's
// file system reads it from the drive root, the server double stores what is uploaded.
import { existsSync } from 'node:fs'
import { mkdir, rm, writeFile } from 'node:fs/promises'
import { join } from 'node:path'

import { createPinia, setActivePinia } from 'pinia'
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest'

import * as agent from '@/api/exam/agent'
import * as judge from '@/api/exam/judge'
import type { ExamRoom, LoggedRequest } from '@/api/exam/__tests__/examRoom'
import { archiveFiles, bodyText, MemoryStorage, startRoom } from '@/api/exam/__tests__/examRoom'
import { service } from '@/config/axios/service'
import type * as HostModule from '@/host'
import { useExamStore } from '@/store/modules/exam'
import { useUserStore } from '@/store/modules/user'
import { setCachedTenantId, setToken } from '@/utils/auth'
import { setTemporaryId } from '@/utils/temporaryId'
import { useChoiceRecorder } from '@/views/examPaper/nav/useChoiceRecorder'
import { createExamPageState } from '@/views/examPaper/page/examPageState'

import { isHandedIn } from '../handInRecord'
import { createSubmissionMachine } from '../submissionMachine'
import type { SubmissionMachine } from '../submissionMachine'
import { createSubmissionPorts } from '../submissionPorts'

const disk = vi.hoisted(() => {
  // The HTTP client reads its base address from local storage when it loads.
  const items = new Map<string, string>()
  const storage = {
    getItem: (key: string) => items.get(key) ?? null,
    setItem: (key: string, value: string) => void items.set(key, String(value)),
    removeItem: (key: string) => void items.delete(key),
  }
  Object.assign(globalThis, { window: globalThis, self: globalThis, localStorage: storage })
  return { root: '', password: 'room-secret' }
})

vi.mock('@/plugins/elementFeedback', () => ({ ElMessage: vi.fn() }))

vi.mock('@/host', async (importOriginal) => {
  const { existsSync: exists } = await import('node:fs')
  const fs = await import('node:fs/promises')
  const { join: joinPath } = await import('node:path')
  const local = (path: string) => {
    const [drive, ...parts] = path.replace(/:\\/, '\\').split('\\')
    return joinPath(disk.root, drive!, ...parts)
  }
  const missing = (what: string, path: string) =>
    new Error(`failed to ${what} \`${path}\`: No such file or directory (os error 2)`)
  return {
    ...(await importOriginal<typeof HostModule>()),
    hostSetting: (key: string) => (key === 'judgePassword' ? disk.password : undefined),
    readFile: async (path: string) => new Uint8Array(await fs.readFile(local(path))),
    readDir: async (path: string) => {
      if (!exists(local(path))) throw missing('read dir', path)
      return (await fs.readdir(local(path), { withFileTypes: true })).map((entry) => ({
        name: entry.name,
        isDirectory: entry.isDirectory(),
        isFile: entry.isFile(),
        isSymlink: false,
      }))
    },
    remove: async (path: string) => {
      if (!exists(local(path))) throw missing('remove', path)
      await fs.rm(local(path), { recursive: true })
    },
  }
})

const PASSWORD = disk.password
const ROOT = 'D:\\KSWJ\\2024001\\123456'
const UPLOAD_PATH = '/admin-api/infra/file/upload_stu'
const STOP_PATH = '/admin-api/tool/stopExam'
const CHOICE_PATH = '/exam/auto/judgementForChoiceToJson'
// The first choice question of the sample paper P201 and its first option.
const CHOICE_ID = '201001'
const ANSWER_ID = '2010011'

interface ServerControl {
  faults: { add(rule: object): number; clear(): void }
  attempts(): Array<{ archives: Array<{ fileName: string; file: string; temporaryId: string | null }> }>
}

let room: ExamRoom
let server: ServerControl
let machine: SubmissionMachine
let studentId = ''

function onDisk(windowsPath: string): string {
  const [drive, ...parts] = windowsPath.replace(/:\\/, '\\').split('\\')
  return join(room.driveRoot, drive!, ...parts)
}

async function signIn(): Promise<void> {
  const reply = await fetch(`${room.server.url}/admin-api/system/auth/login`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', 'tenant-id': '1' },
    body: JSON.stringify({ username: '2024001', password: '123456' }),
  })
  const { data } = (await reply.json()) as {
    data: { userId: number; accessToken: string; refreshToken: string }
  }
  studentId = String(data.userId)
  setToken({ accessToken: data.accessToken, refreshToken: data.refreshToken })
  setCachedTenantId(1)
  const monitor = await fetch(`${room.server.url}/admin-api/exam/monitor/stuMonitor`, {
    method: 'POST',
    headers: {
      'Content-Type': 'application/json',
      'tenant-id': '1',
      Authorization: `Bearer ${data.accessToken}`,
    },
    body: JSON.stringify({ stuId: studentId, paperId: 'P201', taskId: 'T101', ip: '10.0.0.8' }),
  })
  expect(((await monitor.json()) as { code: number }).code).toBe(0)
}

function uploads(): LoggedRequest[] {
  return room.server.log.find(UPLOAD_PATH, 'POST')
}

function attemptEnds(): LoggedRequest[] {
  return room.server.log.find(STOP_PATH, 'GET')
}

function judgeFaults(): ServerControl['faults'] {
  return (room.judge as unknown as ServerControl).faults
}

let archivesBefore = 0

/** Archives the server stored since the test began (the attempt lives across tests). */
function storedArchives() {
  return server.attempts().flatMap((attempt) => attempt.archives).slice(archivesBefore)
}

beforeAll(async () => {
  room = await startRoom(PASSWORD)
  disk.root = room.driveRoot
  server = room.server as unknown as ServerControl
  agent.agentClient.defaults.baseURL = room.agent.url
  judge.judgeClient.defaults.baseURL = room.judge.url
  service.defaults.baseURL = `${room.server.url}/admin-api`
})
afterAll(async () => {
  await room.stop()
})

beforeEach(async () => {
  vi.stubGlobal('localStorage', new MemoryStorage())
  setActivePinia(createPinia())
  vi.spyOn(console, 'info').mockImplementation(() => undefined)
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
  await signIn()
  setTemporaryId('0123456789abcdef')
  const exam = useExamStore()
  exam.userName = '2024001'
  exam.setSelectedPaper('P201')
  exam.setSetExamId('T101')
  useUserStore().user.id = Number(studentId)
  await rm(join(room.driveRoot, 'D'), { recursive: true, force: true })
  await mkdir(onDisk(`${ROOT}\\文字\\3`), { recursive: true })
  await writeFile(onDisk(`${ROOT}\\文字\\3\\answer.docx`), 'the student’s essay')
  localStorage.setItem('fileRandomNum', '123456')
  machine = createSubmissionMachine(createSubmissionPorts(createExamPageState(), async () => 0))
  room.server.log.clear()
  room.agent.log.clear()
  archivesBefore = server.attempts().flatMap((attempt) => attempt.archives).length
})
afterEach(() => {
  server.faults.clear()
  judgeFaults().clear()
  ;(room.agent as unknown as ServerControl).faults.clear()
  vi.restoreAllMocks()
})

describe('the final hand-in against the exam room', () => {
  it.each([
    ['code 500', { kind: 'envelope', code: 500, msg: '系统异常' }],
    ['status 200 with an HTML page', { kind: 'status', status: 200, body: '<html><body>网关认证</body></html>' }],
    ['status 200 with a bare "OK"', { kind: 'status', status: 200, body: 'OK' }],
  ])('an upload answered with %s keeps archive, workspace and attempt; the retry stores it once', async (_case, action) => {
    server.faults.add({ path: UPLOAD_PATH, method: 'POST', times: 1, action })
    machine.claimSubmission()
    const failed = await machine.handIn()
    expect(failed).toMatchObject({ ok: false, error: { stage: 'upload' } })
    expect(existsSync(onDisk(`${ROOT}.zip`))).toBe(true)
    expect(existsSync(onDisk(`${ROOT}\\文字\\3\\answer.docx`))).toBe(true)
    expect(storedArchives()).toHaveLength(0)
    expect(isHandedIn(ROOT)).toBe(false)
    // The attempt stays open on the server, so a client that dies now is offered the resume.
    expect(attemptEnds()).toHaveLength(0)

    await expect(machine.handIn()).resolves.toEqual({ ok: true, uploaded: true })
    expect(uploads()).toHaveLength(2)
    const [archive] = storedArchives()
    expect(storedArchives()).toHaveLength(1)
    expect(archive).toMatchObject({ fileName: '2024001.zip', temporaryId: '0123456789abcdef' })
    const form = bodyText(uploads()[1]!)
    expect(form).toContain('application/zip')
    expect(form).toMatch(new RegExp(`name="stuId"\\r\\n\\r\\n${studentId}\\r\\n`))
    expect(form).toMatch(/name="paperId"\r\n\r\nP201\r\n/)
    expect(existsSync(onDisk(`${ROOT}.zip`))).toBe(false)
    expect(existsSync(onDisk(`${ROOT}\\文字\\3\\answer.docx`))).toBe(true)
    expect(isHandedIn(ROOT)).toBe(true)
    expect(localStorage.getItem('compressPath')).toBe(`${ROOT}.zip`)
    expect(attemptEnds().map((entry) => entry.rawQuery)).toEqual(['taskId=T101&paperId=P201'])
    // The attempt was ended only after the server had taken the archive.
    const order = room.server.log.all().map((entry) => entry.path).filter((path) => path === UPLOAD_PATH || path === STOP_PATH)
    expect(order).toEqual([UPLOAD_PATH, UPLOAD_PATH, STOP_PATH])
  })

  it('a pack failure uploads nothing and keeps the workspace', async () => {
    ;(room.agent as unknown as ServerControl).faults.add({
      path: '/zipfiles',
      times: 1,
      action: { kind: 'status', status: 500 },
    })
    machine.claimSubmission()
    await expect(machine.handIn()).resolves.toMatchObject({ ok: false, error: { stage: 'pack' } })
    expect(uploads()).toHaveLength(0)
    expect(existsSync(onDisk(`${ROOT}\\文字\\3\\answer.docx`))).toBe(true)
    await expect(machine.handIn()).resolves.toEqual({ ok: true, uploaded: true })
    expect(storedArchives()).toHaveLength(1)
  })

  it('a workspace the page never wrote to hands in nothing', async () => {
    await rm(join(room.driveRoot, 'D'), { recursive: true, force: true })
    machine.claimSubmission()
    await expect(machine.handIn()).resolves.toEqual({ ok: true, uploaded: false })
    expect(uploads()).toHaveLength(0)
    expect(room.agent.log.find('/zipfiles')).toHaveLength(0)
  })
})

describe('choices the judge did not take at the hand-in', () => {
  it.each([
    ['refuses the connection', { kind: 'reset' }],
    ['answers 200 with a failure', { kind: 'envelope', code: 500, msg: '评分服务繁忙' }],
  ])('a judge that %s at a choice and at "交卷" fails the hand-in; back again, the retry hands the choice in', async (_case, action) => {
    judgeFaults().add({ path: CHOICE_PATH, method: 'POST', action })
    const state = createExamPageState()
    const recorder = useChoiceRecorder(state)
    const handIn = createSubmissionMachine(createSubmissionPorts(state, recorder.flushPendingChoices))
    await recorder.recordChoice(CHOICE_ID, ANSWER_ID)
    expect(recorder.pendingCount.value).toBe(1)

    handIn.claimSubmission()
    const failed = await handIn.handIn()
    expect(failed).toMatchObject({ ok: false, error: { stage: 'choices' } })
    expect(!failed.ok && failed.error.message).toContain('保存选择题答案失败')
    expect(isHandedIn(ROOT)).toBe(false)
    expect(room.agent.log.find('/zipfiles')).toHaveLength(0)
    expect(uploads()).toHaveLength(0)
    expect(attemptEnds()).toHaveLength(0)
    expect(existsSync(onDisk(`${ROOT}\\文字\\3\\answer.docx`))).toBe(true)

    judgeFaults().clear()
    await expect(handIn.handIn()).resolves.toEqual({ ok: true, uploaded: true })
    expect(recorder.pendingCount.value).toBe(0)
    expect(isHandedIn(ROOT)).toBe(true)
    const [archive] = storedArchives()
    const files = await archiveFiles(archive!.file)
    const record = JSON.parse(files.get(`_judge/${studentId}_P201.json`) ?? '{}') as { choices?: object }
    expect(record.choices).toEqual({ [CHOICE_ID]: ANSWER_ID })
    expect(attemptEnds()).toHaveLength(1)
  })

  it('a choice the judge never took, in a workspace with no files yet, is no empty hand-in', async () => {
    await rm(join(room.driveRoot, 'D'), { recursive: true, force: true })
    judgeFaults().add({ path: CHOICE_PATH, method: 'POST', action: { kind: 'reset' } })
    const state = createExamPageState()
    const recorder = useChoiceRecorder(state)
    const handIn = createSubmissionMachine(createSubmissionPorts(state, recorder.flushPendingChoices))
    await recorder.recordChoice(CHOICE_ID, ANSWER_ID)
    handIn.claimSubmission()
    await expect(handIn.handIn()).resolves.toMatchObject({ ok: false, error: { stage: 'choices' } })
    expect(isHandedIn(ROOT)).toBe(false)
    expect(attemptEnds()).toHaveLength(0)

    judgeFaults().clear()
    await expect(handIn.handIn()).resolves.toEqual({ ok: true, uploaded: true })
    const files = await archiveFiles(storedArchives()[0]!.file)
    expect(files.has(`_judge/${studentId}_P201.json`)).toBe(true)
  })
})

describe('the silent upload against the exam room', () => {
  it('uploads the packed workspace, pings the status and removes the archive', async () => {
    expect(machine.requestSilentUpload()).toBe('started')
    await new Promise((resolve) => setTimeout(resolve, 0))
    await machine.silentUploadSettled()
    expect(storedArchives()).toHaveLength(1)
    expect(room.server.log.find('/admin-api/tool/getStuSideStatus')).toHaveLength(1)
    expect(room.server.log.find('/admin-api/tool/getStuSideStatus')[0]!.rawQuery).toBe('taskId=T101')
    expect(existsSync(onDisk(`${ROOT}.zip`))).toBe(false)
    expect(isHandedIn(ROOT)).toBe(false)
  })
})

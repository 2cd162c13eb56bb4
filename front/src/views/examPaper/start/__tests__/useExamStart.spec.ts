// The exam page's start against the exam room in this process: the requests reach the doubles in
// the order the start makes them, for a new exam and for both resumes.
import { mount } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest'
import { defineComponent, h } from 'vue'
import { createMemoryHistory, createRouter } from 'vue-router'
import type { Router } from 'vue-router'

import * as agent from '@/api/exam/agent'
import * as judge from '@/api/exam/judge'
import { request } from '@/config/axios'
import { service } from '@/config/axios/service'
import type { HostShim } from '@/host/shim'
import { installHostShim, uninstallHostShim } from '@/host/shim'
import { useExamStore } from '@/store/modules/exam'
import { useUserStore } from '@/store/modules/user'
import { setCachedTenantId, setToken } from '@/utils/auth'
import { keyboardDisabler } from '@/utils/keyboardDisabler'
import { setTemporaryId } from '@/utils/temporaryId'
import type { ExamQuestion, PaperParams } from '@/views/examPaper/workspace/types'

import { useChoiceRecorder } from '../../nav/useChoiceRecorder'
import { createExamPageState } from '../../page/examPageState'
import type { ExamPageState } from '../../page/examPageState'
import { useExamStart } from '../useExamStart'
import type { ExamStart, ExamStartHooks } from '../useExamStart'
import type { ChildRoom } from './childExamRoom'
import { startChildRoom } from './childExamRoom'

const JUDGE_PASSWORD = 'start-sequence'
const PAGE_ORIGIN = 'http://localhost:3000'

interface Bundle {
  paperId: string
  taskId: string
  examQuestionList: ExamQuestion[]
  educationPaperParam: PaperParams
}

interface FaultRule {
  path: string
  times?: number
  action:
    | { kind: 'status'; status: number }
    | { kind: 'envelope'; code: number; msg?: string }
    | { kind: 'delay'; ms: number }
}

let room: ChildRoom
let bundle: Bundle


/** Every request of the three doubles so far, in arrival order: "<double> <METHOD|WS> <path>". */
const arrivals = () => room.call<string[]>('arrivals')
const wsOpenings = async () => (await arrivals()).filter((a) => a === 'server WS /infra/ws').length
/**
 * Waits until the server holds `count` open exam sockets of the student. The arrival of the upgrade
 * request is logged before the server has taken the socket in, so a push sent on that alone may reach none.
 */
const examSocketsOpen = (count = 1) =>
  vi.waitFor(async () => expect(await room.call('server.openSockets', '2024001')).toBe(count), { timeout: 5000 })
const addFault = (double: 'server' | 'agent', rule: FaultRule) => room.call(`${double}.faults.add`, rule)

/** The logged requests of `path` on `double`: raw query and body text. */
async function requestsOf(double: 'server' | 'judge', method: 'GET' | 'POST', path: string) {
  const entries = await room.call<Array<{ rawQuery: string; body: { data: number[] } }>>(
    `${double}.log.find`,
    path,
    method,
  )
  return entries.map((entry) => ({
    rawQuery: entry.rawQuery,
    body: new TextDecoder().decode(Uint8Array.from(entry.body.data)),
  }))
}

beforeAll(async () => {
  room = await startChildRoom(JUDGE_PASSWORD, [PAGE_ORIGIN])
  service.defaults.baseURL = `${room.urls.server}/admin-api`
  agent.agentClient.defaults.baseURL = room.urls.agent
  judge.judgeClient.defaults.baseURL = room.urls.judge
}, 60000)
afterAll(async () => {
  await room.stop()
})

let shim: HostShim
let router: Router
let state: ExamPageState
let hooks: { [K in keyof ExamStartHooks]: ReturnType<typeof vi.fn> }
let start: ExamStart | undefined
let wrapper: ReturnType<typeof mount> | undefined

async function signIn(): Promise<void> {
  setCachedTenantId(1)
  const tokens = await request.post<{ accessToken: string; refreshToken: string }>({
    url: '/system/auth/login',
    data: { username: '2024001', password: '123456' },
  })
  setToken(tokens)
  bundle = await request.get<Bundle>({ url: '/exam/qu/getPaper', params: { paperId: 'P201' } })
}

const MONITORING_OFF: Partial<PaperParams> = { usb: '1', isFile: '1', isNet: '1', isScreen: '1' }

function loadPaper(params: Partial<PaperParams> = {}): void {
  const exam = useExamStore()
  exam.setSelectedPaper(bundle.paperId)
  exam.setSetExamId(bundle.taskId)
  exam.setExamQuestionList(bundle.examQuestionList)
  exam.setButtonEnable({ ...bundle.educationPaperParam, ...params })
  exam.setExamTime({ startTime: '', endTime: '', allowSubmission: '10' })
  exam.userName = '2024001'
  useUserStore().user.id = 101
}

/** Mounts a page that only runs the start, inside a router, as the exam page does. */
async function mountStart(): Promise<ExamStart> {
  router = createRouter({
    history: createMemoryHistory(),
    routes: ['/examPaper', '/examPaper/infoEnter'].map((path) => ({
      path,
      component: { render: () => null },
    })),
  })
  await router.push('/examPaper')
  let made: ExamStart | undefined
  wrapper = mount(
    defineComponent({
      setup() {
        made = useExamStart(state, hooks)
        return () => h('div')
      },
    }),
    { global: { plugins: [router] } },
  )
  start = made!
  return made!
}

const materials = (questions: ExamQuestion[]) =>
  questions.flatMap((q) => q.fileUploads ?? []).filter((file) => file.fileType !== '2')
const materialCount = (questions: ExamQuestion[]) => materials(questions).length

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms))

beforeEach(async () => {
  localStorage.clear()
  setActivePinia(createPinia())
  shim = installHostShim({ label: 'login', settings: { judgePassword: JUDGE_PASSWORD } })
  vi.stubGlobal('WebSocket', room.WebSocket)
  for (const level of ['info', 'warn', 'error'] as const) {
    vi.spyOn(console, level).mockImplementation(() => undefined)
  }
  // The agent's services are called without CORS at the fixed port; here they go to the double.
  vi.spyOn(agent, 'switchAgentService').mockImplementation(async (name, on) => {
    await agent.agentClient.get(`/${name}/${on ? 'start' : 'stop'}`)
  })
  await signIn()
  localStorage.setItem('serverIP', new URL(room.urls.server).host)
  setTemporaryId('0123456789abcdef')
  state = createExamPageState()
  const recorder = useChoiceRecorder(state)
  hooks = {
    onSilentUploadRequest: vi.fn(),
    onEndSignal: vi.fn(),
    selectStoredChoiceOfFirstQuestion: vi.fn(),
    resendChoices: vi.fn((answers) => recorder.resendChoices(answers)),
  }
  for (const double of ['server', 'agent', 'judge']) await room.call(`${double}.log.clear`)
  await room.call('clearArrivals')
})
afterEach(async () => {
  await room.call('server.faults.clear')
  await room.call('agent.faults.clear')
  start?.dispose()
  start = undefined
  wrapper?.unmount()
  wrapper = undefined
  uninstallHostShim()
  vi.unstubAllGlobals()
  vi.restoreAllMocks()
  document.body.innerHTML = ''
})

describe('a new exam', () => {
  it('monitors, registers, downloads, starts and listens, in this order', async () => {
    loadPaper()
    await (await mountStart()).start()
    await vi.waitFor(async () => expect(await wsOpenings()).toBe(1))

    const downloads = materialCount(bundle.examQuestionList)
    expect(downloads).toBeGreaterThan(1)
    const seen = await arrivals()
    // The judge sockets open without waiting, so their upgrades may arrive after later requests.
    expect(seen.filter((a) => a.startsWith('judge WS')).sort()).toEqual(['judge WS /file', 'judge WS /usb'])
    expect(seen.filter((a) => !a.startsWith('judge WS'))).toEqual([
      'agent GET /key/start',
      'agent GET /screen/start',
      'agent GET /getipv4address',
      'server POST /admin-api/exam/monitor/stuMonitor',
      // One file at a time: the agent fetches each from the server before the next is asked for.
      ...materials(bundle.examQuestionList).flatMap((file) => [
        'agent POST /downloadfiles',
        `server GET ${new URL(file.url).pathname}`,
      ]),
      'server POST /admin-api/tool/startExam',
      'server WS /infra/ws',
    ])

    const [registration] = await requestsOf('server', 'POST', '/admin-api/exam/monitor/stuMonitor')
    expect(JSON.parse(registration!.body)).toEqual({
      stuId: '101',
      paperId: 'P201',
      taskId: 'T101',
      ip: await room.call('agent.ipv4'),
      temporaryId: '0123456789abcdef',
    })
    const [started] = await requestsOf('server', 'POST', '/admin-api/tool/startExam')
    expect(JSON.parse(started!.body)).toEqual({
      startTimes: String(state.totalTime.value),
      times: '',
      taskId: 'T101',
      delayTime: 0,
      paperId: 'P201',
    })
    expect(state.totalTime.value).toBeGreaterThan(0)
    expect(state.downloadOver.value).toBe(true)
    expect(state.fileRandomNum.value).toMatch(/^\d{6}$/)
    expect(useExamStore().filePathNumber).toBe(downloads)
    expect(useExamStore().mysqlQuestionList.length).toBeGreaterThan(0)
    expect(keyboardDisabler.getConfig()).toMatchObject({ enableSecurityMode: true, disableScreenshot: true })
    await vi.waitFor(() => expect(document.querySelector('.el-loading-mask')).toBeNull())
  })

  it('follows the clock the server pushes and hands on its upload and end signals', async () => {
    loadPaper(MONITORING_OFF)
    await (await mountStart()).start()
    await examSocketsOpen()
    await room.call('server.push', '2024001', { time: '01:02:03', network: '强', upload: 1, endStatus: 1 })
    await vi.waitFor(() => expect(state.formattedTime.value).toBe('01:02:03'))
    await room.call('server.push', '2024001', { time: '01:02:02', upload: '0' })
    await vi.waitFor(() => expect(hooks.onSilentUploadRequest).toHaveBeenCalledTimes(1))
    await room.call('server.pushFrame', '2024001', '{"type":"InTheExam","content":"{broken')
    await room.call('server.push', '2024001', { time: '01:02:01', endStatus: 0 })
    await vi.waitFor(() => expect(hooks.onEndSignal).toHaveBeenCalledTimes(1))
    expect(state.formattedTime.value).toBe('01:02:01')
  })

  it('reconnects a dropped exam socket and still receives the end signal', async () => {
    loadPaper(MONITORING_OFF)
    await (await mountStart()).start()
    await examSocketsOpen()
    await room.call('server.dropSockets', '2024001')
    await vi.waitFor(async () => expect(await wsOpenings()).toBe(2), { timeout: 5000 })
    await examSocketsOpen()
    await room.call('server.endExam', '2024001')
    await vi.waitFor(() => expect(hooks.onEndSignal).toHaveBeenCalledTimes(1))
  })

  it('closeExamSocket closes the socket for good and leaves the attempt open on the server', async () => {
    loadPaper(MONITORING_OFF)
    const examStart = await mountStart()
    await examStart.start()
    await examSocketsOpen()
    examStart.closeExamSocket()
    await examSocketsOpen(0)
    // Ending the attempt waits for the confirmed upload of the hand-in.
    expect(await requestsOf('server', 'GET', '/admin-api/tool/stopExam')).toEqual([])
    await pause(1500)
    expect(await wsOpenings()).toBe(1)
  })

  it('a hand-in while the start message is on its way leaves no exam socket behind', async () => {
    loadPaper(MONITORING_OFF)
    await addFault('server', { path: '/admin-api/tool/startExam', times: 1, action: { kind: 'delay', ms: 600 } })
    const examStart = await mountStart()
    const running = examStart.start()
    // "交卷" is enabled from here on, before the server has answered the start.
    await vi.waitFor(() => expect(state.downloadOver.value).toBe(true))
    examStart.closeExamSocket()
    await running
    await pause(300)
    expect(await wsOpenings()).toBe(0)
  })

  it('closes the mask and offers a retry when a material fails, then goes on', async () => {
    loadPaper(MONITORING_OFF)
    await addFault('agent', { path: '/downloadfiles', times: 1, action: { kind: 'status', status: 500 } })
    const running = (await mountStart()).start()
    await vi.waitFor(() => expect(document.querySelector('.el-message-box')).not.toBeNull())
    expect(document.querySelector('.el-message-box')!.textContent).toContain('试题下载失败')
    await vi.waitFor(() => expect(document.querySelector('.el-loading-mask')).toBeNull())
    expect(state.downloadOver.value).toBe(false)
    expect(await arrivals()).not.toContain('server POST /admin-api/tool/startExam')
    const retry = document.querySelector<HTMLElement>('.el-message-box__btns .el-button--primary')!
    expect(retry.textContent).toContain('重新下载')
    retry.click()
    await running
    const downloads = materialCount(bundle.examQuestionList)
    const seen = await arrivals()
    // The failed file once more, then the rest: nothing downloaded twice.
    expect(seen.filter((a) => a === 'agent POST /downloadfiles')).toHaveLength(downloads + 1)
    expect(useExamStore().filePathNumber).toBe(downloads)
    expect(seen.filter((a) => !a.endsWith('/infra/ws')).at(-1)).toBe('server POST /admin-api/tool/startExam')
    expect(state.downloadOver.value).toBe(true)
  })
})

describe('a failed monitoring registration', () => {
  it('goes back to the entry page and stops the agent services it started', async () => {
    loadPaper()
    await addFault('server', {
      path: '/admin-api/exam/monitor/stuMonitor',
      action: { kind: 'envelope', code: 400, msg: '监考登记失败' },
    })
    const examStart = await mountStart()
    await examStart.start()
    expect(router.currentRoute.value.path).toBe('/examPaper/infoEnter')
    expect((await arrivals()).filter((a) => !a.startsWith('judge WS'))).toEqual([
      'agent GET /key/start',
      'agent GET /screen/start',
      'agent GET /getipv4address',
      'server POST /admin-api/exam/monitor/stuMonitor',
      'agent GET /key/stop',
      'agent GET /screen/stop',
    ])
    expect(state.downloadOver.value).toBe(false)
    examStart.dispose()
    await pause(100)
    // Leaving the page does not stop them a second time.
    expect((await arrivals()).filter((a) => a.endsWith('/stop'))).toHaveLength(2)
    expect(await room.call('agent.services')).toEqual({ screen: false, key: false })
  })

  it('the agent not answering for the address: an error with a retry, then the exam goes on', async () => {
    loadPaper(MONITORING_OFF)
    await addFault('agent', { path: '/getipv4address', times: 1, action: { kind: 'status', status: 500 } })
    const running = (await mountStart()).start()
    await vi.waitFor(() => expect(document.querySelector('.el-message-box')).not.toBeNull())
    expect(document.querySelector('.el-message-box')!.textContent).toContain('无法获取本机IP地址')
    document.querySelector<HTMLElement>('.el-message-box__btns .el-button--primary')!.click()
    await running
    expect((await arrivals()).slice(0, 3)).toEqual([
      'agent GET /getipv4address',
      'agent GET /getipv4address',
      'server POST /admin-api/exam/monitor/stuMonitor',
    ])
    expect(router.currentRoute.value.path).toBe('/examPaper')
  })
})

describe('resuming', () => {
  it('on another PC: ready at once, the stored token opens the socket, nothing else is sent', async () => {
    loadPaper(MONITORING_OFF)
    // The attempt runs on the server, as the one the student left on the other PC.
    await request.post({
      url: '/exam/monitor/stuMonitor',
      data: { stuId: 101, paperId: 'P201', taskId: 'T101', ip: '10.0.0.9', temporaryId: 'x' },
    })
    const token = await request.post<string>({
      url: '/tool/startExam',
      data: { startTimes: '0', times: '', taskId: 'T101', delayTime: 0, paperId: 'P201' },
    })
    localStorage.setItem('wsToken', token)
    localStorage.setItem('fileRandomNum', '654321')
    const exam = useExamStore()
    exam.pushClickedButton({ q1: 'q1' })
    exam.isBackPcExam = true
    await room.call('clearArrivals')
    await (await mountStart()).start()
    await vi.waitFor(async () => expect(await arrivals()).toEqual(['server WS /infra/ws']))
    expect(state.downloadOver.value).toBe(true)
    expect(state.fileRandomNum.value).toBe('654321')
    expect(state.clickedButtons.value).toEqual({ q1: 'q1' })
    expect(hooks.selectStoredChoiceOfFirstQuestion).toHaveBeenCalledTimes(1)
    expect(exam.isBackPcExam).toBe(false)
  })

  it('on another PC without a stored token: runs without a socket', async () => {
    loadPaper(MONITORING_OFF)
    useExamStore().isBackPcExam = true
    await (await mountStart()).start()
    await pause(100)
    expect(await arrivals()).toEqual([])
    expect(state.downloadOver.value).toBe(true)
  })

  it('returning to an unfinished paper: registers, starts, re-sends the stored choices, downloads nothing', async () => {
    loadPaper(MONITORING_OFF)
    const exam = useExamStore()
    localStorage.setItem('fileRandomNum', '222333')
    const choices = bundle.examQuestionList.filter((q) => q.subjectName === '选择题')
    expect(choices.length).toBeGreaterThan(1)
    const [first, second] = choices as [ExamQuestion, ExamQuestion]
    exam.setChoiceAnswer(first.quId, first.answerList![1]!.answerId)
    exam.setChoiceAnswer(second.quId, second.answerList![0]!.answerId)
    exam.pushClickedButton({ [first.quId]: first.quId })
    exam.isBackExam = true
    await (await mountStart()).start()
    await vi.waitFor(async () => expect(await wsOpenings()).toBe(1))
    expect((await arrivals()).filter((a) => !a.endsWith('/infra/ws'))).toEqual([
      'agent GET /getipv4address',
      'server POST /admin-api/exam/monitor/stuMonitor',
      'server POST /admin-api/tool/startExam',
      'judge POST /exam/auto/judgementForChoiceToJson',
      'judge POST /exam/auto/judgementForChoiceToJson',
    ])
    const sent = (await requestsOf('judge', 'POST', '/exam/auto/judgementForChoiceToJson')).map((r) => JSON.parse(r.body))
    expect(sent[0]).toMatchObject({
      filePath: 'D:\\KSWJ\\2024001\\222333',
      paperId: 'P201',
      stuId: '101',
      questionId: first.quId,
      choiceAnswerId: first.answerList![1]!.answerId,
    })
    expect(state.fileRandomNum.value).toBe('222333')
    expect(state.clickedButtons.value).toEqual({ [first.quId]: first.quId })
    expect(hooks.selectStoredChoiceOfFirstQuestion).toHaveBeenCalledTimes(1)
    expect(state.downloadOver.value).toBe(true)
  })
})

describe('the judge alerts', () => {
  it('show the USB warning, keep the window full screen every 3 s, and clear on the judge word', async () => {
    loadPaper({ isFile: '1', isNet: '1', isScreen: '1' })
    const examStart = await mountStart()
    await examStart.start()
    await vi.waitFor(async () => expect(await room.call('judge.signal', 'usb')).toBe(1))
    await vi.waitFor(() => expect(state.usbAlertVisible.value).toBe(true))
    expect(state.usbAlertMsg.value).toContain('U盘')
    await shim.idle()
    expect(shim.callsOf('window|set_fullscreen')).toHaveLength(1)

    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] })
    try {
      // The timer started before the clock was faked runs on real time: start it again, faked.
      examStart.stopAlertTimers()
      await room.call('judge.signal', 'usb')
      await vi.waitFor(() => expect(shim.callsOf('window|set_fullscreen')).toHaveLength(2))
      vi.advanceTimersByTime(9000)
      await shim.idle()
      expect(shim.callsOf('window|set_fullscreen')).toHaveLength(5)
      await room.call('judge.signal', 'usb', true)
      await vi.waitFor(() => expect(state.usbAlertVisible.value).toBe(false))
      expect(state.usbAlertMsg.value).toBe('')
      vi.advanceTimersByTime(9000)
      await shim.idle()
      expect(shim.callsOf('window|set_fullscreen')).toHaveLength(5)
    } finally {
      vi.useRealTimers()
    }
  })
})

describe('leaving the page', () => {
  it('closes the sockets, ends the lockdown and the trigger-action listener', async () => {
    loadPaper()
    const examStart = await mountStart()
    await examStart.start()
    await examSocketsOpen()
    examStart.dispose()
    await shim.idle()
    expect(keyboardDisabler.getConfig()).toMatchObject({ enableSecurityMode: false, disableScreenshot: false })
    expect(shim.lastCall('window|set_always_on_top')?.args).toMatchObject({ value: false })
    expect(shim.callsOf('event|unlisten')).toHaveLength(1)
    await examSocketsOpen(0)
    await pause(1500)
    expect(await wsOpenings()).toBe(1)
    // The exam went ahead: its services run until the submission stops them.
    expect((await arrivals()).filter((a) => a.endsWith('/stop'))).toEqual([])
  })

  it('trigger-action "enter" brings the window back from the answer view', async () => {
    loadPaper(MONITORING_OFF)
    useExamStore().setIsAnswerView(true)
    useExamStore().isBackPcExam = true
    await (await mountStart()).start()
    shim.deliver('trigger-action', { action: 'other' })
    await shim.idle()
    expect(useExamStore().isAnswerView).toBe(true)
    shim.deliver('trigger-action', { action: 'enter' })
    await vi.waitFor(() => expect(useExamStore().isAnswerView).toBe(false))
    await shim.idle()
    expect(shim.lastCall('window|set_fullscreen')?.args).toMatchObject({ value: true })
  })
})

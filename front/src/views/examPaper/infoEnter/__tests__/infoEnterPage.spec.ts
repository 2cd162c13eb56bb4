import { flushPromises, mount } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import VueDOMPurifyHTML from 'vue-dompurify-html'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { createMemoryHistory, createRouter } from 'vue-router'
import type { Router } from 'vue-router'

import * as agent from '@/api/exam/agent'
import * as whitelist from '@/api/exam/whitelist'
import { useExamStore } from '@/store/modules/exam'

import InfoEnter from '../index.vue'
import PaperInfo from '../../paperInfo/index.vue'

const PASSWORD = '8888'
const WRONG = 'wrong-4711'

let router: Router
let logged: unknown[][]

beforeEach(async () => {
  localStorage.clear()
  setActivePinia(createPinia())
  logged = []
  for (const level of ['log', 'info', 'warn', 'error', 'debug'] as const) {
    vi.spyOn(console, level).mockImplementation((...args: unknown[]) => {
      logged.push(args)
    })
  }
  const exam = useExamStore()
  exam.setStuInfoPaper({ nickName: '张三', userName: '2024001', batch: '', sex: '0' })
  exam.setButtonEnable({ isExamPassword: '0', examPassword: PASSWORD, warn: '' })
  exam.setSetExamId('T101')
  router = createRouter({
    history: createMemoryHistory(),
    routes: ['/examPaper/infoEnter', '/examPaper/paperInfo', '/examPaper', '/index', '/selfTraining/trainingList'].map(
      (path) => ({ path, component: { render: () => null } }),
    ),
  })
  await router.push('/examPaper/infoEnter')
})
afterEach(() => {
  vi.restoreAllMocks()
  document.body.innerHTML = ''
})

function mountPage(page: typeof InfoEnter = InfoEnter) {
  return mount(page, { global: { plugins: [router, VueDOMPurifyHTML] }, attachTo: document.body })
}

const box = () => document.querySelector<HTMLElement>('.el-message-box')
const boxButton = (text: string) =>
  [...document.querySelectorAll<HTMLElement>('.el-message-box__btns button')].find((b) =>
    b.textContent?.includes(text),
  )!
const toasts = () => [...document.querySelectorAll('.el-message')].map((m) => m.textContent?.trim())

async function typePassword(text: string): Promise<void> {
  const input = document.querySelector<HTMLInputElement>('.el-message-box__input input')!
  input.value = text
  input.dispatchEvent(new Event('input'))
  await flushPromises()
  boxButton('确定').click()
  await flushPromises()
}

async function toNotices(wrapper: ReturnType<typeof mountPage>) {
  await wrapper.get('[data-test="info-confirm"]').trigger('click')
  await flushPromises()
}

describe('the information-entry page', () => {
  it('shows the card, then the built-in notices after the confirmation', async () => {
    const wrapper = mountPage()
    await flushPromises()
    expect(wrapper.findAll('[data-test="candidate-row"] dt').map((dt) => dt.text())).toEqual([
      '姓名',
      '学校',
      '准考证号',
      '身份证号',
      '试卷名称',
      '试卷总分',
      '题目数量',
      '考试时长',
    ])
    expect(wrapper.get('img').attributes('src')).toContain('female')
    await toNotices(wrapper)
    expect(toasts()).toContain('信息确认成功')
    const lines = wrapper.findAll('.info-enter__notice').map((p) => p.text())
    expect(lines).toHaveLength(8)
    expect(lines[3]).toBe('>>单选试题操作完后系统会自动保存。')
    await wrapper.get('[data-test="back-info"]').trigger('click')
    expect(wrapper.find('[data-test="candidate-card"]').exists()).toBe(true)
  })

  it("shows the paper's own notices sanitised", async () => {
    useExamStore().setButtonEnable({ warn: '<p>请带好证件</p><img src=x onerror="alert(1)">' })
    const wrapper = mountPage()
    await toNotices(wrapper)
    const warn = wrapper.get('[data-test="paper-warn"]')
    expect(warn.text()).toBe('请带好证件')
    expect(warn.html()).not.toContain('onerror')
    expect(wrapper.findAll('.info-enter__notice')).toHaveLength(0)
  })

  it('keeps the student on the page during a change-of-PC resume', async () => {
    useExamStore().isBackPcExam = true
    const wrapper = mountPage()
    await flushPromises()
    expect(wrapper.get('[data-test="back-home"]').attributes('disabled')).toBeDefined()
    expect(router.currentRoute.value.path).toBe('/examPaper/infoEnter')
  })

  it('renews the temporary id and the workspace number when it shows', async () => {
    localStorage.setItem('fileRandomNum', '111111')
    localStorage.setItem('temporaryId', 'old')
    mountPage()
    await flushPromises()
    expect(useExamStore().examEnterMode).toBe('infoEnter')
    expect(localStorage.getItem('temporaryId')).toMatch(/^[0-9a-f]{16}$/)
    expect(localStorage.getItem('fileRandomNum')).toMatch(/^\d{6}$/)
    expect(localStorage.getItem('fileRandomNum')).not.toBe('111111')
  })
})

describe('开始考试', () => {
  it('whitelist blocks, wrong then right password, environment fails then passes', async () => {
    const running = vi
      .spyOn(whitelist, 'checkRunningPrograms')
      .mockResolvedValueOnce({ clear: false, programs: ['QQ.exe'] })
      .mockResolvedValue({ clear: true, programs: [] })
    const check = vi
      .spyOn(agent, 'checkEnvironment')
      .mockResolvedValueOnce(JSON.stringify(['WPS:True', '<b>Dev-C++</b>:False', 'Edge:False']))
      .mockResolvedValue(JSON.stringify(['WPS:True', 'Dev-C++:True']))
    localStorage.setItem('serverIP', '127.0.0.1')
    const wrapper = mountPage()
    await toNotices(wrapper)

    // Programs outside the whitelist: the dialog window (opened by the check) and nothing more.
    await wrapper.get('[data-test="go-exam"]').trigger('click')
    await flushPromises()
    expect(running).toHaveBeenCalledTimes(1)
    expect(box()).toBeNull()

    await wrapper.get('[data-test="go-exam"]').trigger('click')
    await flushPromises()
    expect(box()!.textContent).toContain('请输入密码，开始考试')
    await typePassword(WRONG)
    expect(toasts()).toContain('密码错误，请重新输入！')
    expect(box()).not.toBeNull()
    expect(check).not.toHaveBeenCalled()
    await typePassword(PASSWORD)
    await vi.waitFor(() => expect(check).toHaveBeenCalledWith('127.0.0.1', 'T101'))
    await vi.waitFor(() => expect(document.querySelector('.el-message-box__title')?.textContent).toBe('环境检测'))
    const message = document.querySelector('.el-message-box__message')!
    expect(message.textContent).toBe('未安装：<b>Dev-C++</b>、Edge')
    expect(message.querySelector('b')).toBeNull()
    boxButton('取消').click()
    await flushPromises()
    expect(router.currentRoute.value.path).toBe('/examPaper/infoEnter')

    // Second round: the password box remembers the typed text; everything passes.
    await vi.waitFor(() => expect(box()).toBeNull())
    await wrapper.get('[data-test="go-exam"]').trigger('click')
    await flushPromises()
    expect(document.querySelector<HTMLInputElement>('.el-message-box__input input')!.value).toBe(PASSWORD)
    boxButton('确定').click()
    await vi.waitFor(() => expect(router.currentRoute.value.path).toBe('/examPaper'))

    // The typed password went nowhere: no log line, no storage key holds it.
    const everything = JSON.stringify(logged.map((args) => args.map(String)))
    expect(everything).not.toContain(WRONG)
    expect(everything).not.toContain(PASSWORD)
    for (let i = 0; i < localStorage.length; i++) {
      const key = localStorage.key(i)!
      expect(localStorage.getItem(key)).not.toContain(WRONG)
      if (key !== 'buttonEnable') expect(localStorage.getItem(key)).not.toContain(PASSWORD)
    }
  })

  it('asks no password when the paper says so, and an empty check reply passes', async () => {
    useExamStore().setButtonEnable({ isExamPassword: '1', examPassword: PASSWORD })
    vi.spyOn(whitelist, 'checkRunningPrograms').mockResolvedValue({ clear: true, programs: [] })
    vi.spyOn(agent, 'checkEnvironment').mockResolvedValue('')
    const wrapper = mountPage()
    await toNotices(wrapper)
    await wrapper.get('[data-test="go-exam"]').trigger('click')
    await vi.waitFor(() => expect(router.currentRoute.value.path).toBe('/examPaper'))
    expect(box()).toBeNull()
  })

  it('a local service that does not answer ends the attempt with a message', async () => {
    vi.spyOn(whitelist, 'checkRunningPrograms').mockRejectedValue(
      Object.assign(new Error('Network Error'), { isAxiosError: true, config: { baseURL: 'http://127.0.0.1:48081' } }),
    )
    const wrapper = mountPage()
    await toNotices(wrapper)
    await wrapper.get('[data-test="go-exam"]').trigger('click')
    await flushPromises()
    expect(toasts().some((t) => t?.includes('本机考试服务无响应'))).toBe(true)
    expect(router.currentRoute.value.path).toBe('/examPaper/infoEnter')
  })
})

describe('the paper-information page', () => {
  it('shows the paper text, as text or as the question list the score details left', async () => {
    const exam = useExamStore()
    exam.setEducationPaperSchemeList([{ schemeId: 's1', spName: '选择题', quTitle: '单选', sort: 1 }])
    exam.showExamPaper = [
      {
        quId: 'q1',
        schemeId: 's1',
        subjectName: '选择题',
        content: '<p>1+1=?</p>',
        answerList: [{ answerId: 'a', content: '2' }],
      },
    ]
    const wrapper = mountPage(PaperInfo)
    await flushPromises()
    const text = wrapper.get('[data-test="paper-text"]')
    expect(text.text()).toContain('题目1：')
    expect(text.text()).toContain('1+1=?')
    expect(text.find('b').text()).toBe('A.')
    expect(useExamStore().examEnterMode).toBe('paperInfo')
    await wrapper.get('[data-test="back-info"]').trigger('click')
    await flushPromises()
    expect(router.currentRoute.value.path).toBe('/selfTraining/trainingList')
  })
})

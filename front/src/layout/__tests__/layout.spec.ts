import { flushPromises, mount } from '@vue/test-utils'
import { ElMessageBox } from 'element-plus'
import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { createApp, h } from 'vue'
import { createMemoryHistory, createRouter, RouterView } from 'vue-router'

import { loginOut } from '@/api/login'
import { installHostShim, uninstallHostShim } from '@/host/shim'
import type { HostShim } from '@/host/shim'
import { setI18nInstance } from '@/locales/instance'
import { setupI18n } from '@/locales/setupI18n'
import { useAppStore } from '@/store/modules/app'
import { useLocaleStore } from '@/store/modules/locales'
import { useUserStore } from '@/store/modules/user'
import { setToken } from '@/utils/auth'

import Exit from '../components/Exit.vue'
import LocaleDropdown from '../components/LocaleDropdown.vue'
import Minimize from '../components/Minimize.vue'
import ThemeSwitch from '../components/ThemeSwitch.vue'
import ToolHeader from '../components/ToolHeader.vue'
import UserInfo from '../components/UserInfo.vue'
import Layout from '../Layout.vue'
import { reloadWindow } from '../reloadWindow'
import { avatarOf, nicknameOf } from '../userDisplay'

vi.mock('@/api/login', () => ({ getInfo: vi.fn(), loginOut: vi.fn() }))
vi.mock('../reloadWindow', () => ({ reloadWindow: vi.fn() }))

let shim: HostShim

function makeRouter() {
  const page = { name: 'IndexPage', render: () => h('p', { id: 'page' }, 'home page') }
  return createRouter({
    history: createMemoryHistory(),
    routes: [
      {
        path: '/',
        component: Layout,
        children: [{ path: 'index', name: 'Index', component: page }],
      },
      { path: '/login', name: 'Login', component: page },
    ],
  })
}

async function mountInLayout(component: object) {
  const router = makeRouter()
  await router.push('/index')
  const wrapper = mount(component, { global: { plugins: [router] }, attachTo: document.body })
  await flushPromises()
  return { wrapper, router }
}

/** Answers the next message box as the user would. */
function answerBox(answer: 'confirm' | 'cancel') {
  return vi
    .spyOn(ElMessageBox, 'confirm')
    .mockImplementation(() => (answer === 'confirm' ? Promise.resolve('confirm') : Promise.reject('cancel')) as never)
}

beforeEach(async () => {
  setActivePinia(createPinia())
  localStorage.clear()
  shim = installHostShim({ label: 'dialog' })
  vi.mocked(loginOut).mockReset()
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
  await setupI18n(createApp(RouterView))
})

afterEach(() => {
  document.body.innerHTML = ''
  setI18nInstance(undefined)
  uninstallHostShim()
  vi.restoreAllMocks()
})

describe('user display', () => {
  it.each([
    [{ avatar: 'https://x/a.png', sex: '1' }, 'https://x/a.png'],
    [{ avatar: '', sex: '1' }, 'boy'],
    [{ avatar: '', sex: 1 }, 'boy'],
    [{ avatar: '', sex: '2' }, 'girl'],
    [{}, 'girl'],
  ])('shows %o with the picture %s', (user, picture) => {
    expect(avatarOf(user, { boy: 'boy', girl: 'girl' })).toBe(picture)
  })

  it.each([
    [{}, 'Admin'],
    [{ nickname: '' }, ''],
    [{ nickname: '张三' }, '张三'],
  ])('names %o as "%s"', (user, name) => {
    expect(nicknameOf(user)).toBe(name)
  })
})

describe('Layout', () => {
  it('frames the page with the tool header for each layout name', async () => {
    for (const layout of ['classic', 'topLeft', 'top', 'cutMenu'] as const) {
      useAppStore().setLayout(layout)
      const router = makeRouter()
      await router.push('/index')
      const wrapper = mount(RouterView, { global: { plugins: [router] } })
      await flushPromises()
      const section = wrapper.get('section.v-layout')
      expect(section.classes()).toContain(`v-layout__${layout}`)
      expect(wrapper.find('#v-tool-header').exists()).toBe(true)
      expect(wrapper.get('#page').text()).toBe('home page')
      wrapper.unmount()
    }
  })
})

describe('ToolHeader', () => {
  it('moves the window when its bar is pressed, not when a control is', async () => {
    useUserStore().user = { id: 1, avatar: '', nickname: '张三', deptId: 0, sex: '1' }
    const { wrapper } = await mountInLayout(ToolHeader)
    await wrapper.get('#v-tool-header').trigger('mousedown', { button: 0 })
    await wrapper.get('#v-tool-header').trigger('mousedown', { button: 2 })
    await wrapper.get('[data-test="minimize"]').trigger('mousedown', { button: 0 })
    await flushPromises()
    const drags = shim.calls.filter((call) => call.command === 'window|start_dragging')
    expect(drags).toHaveLength(1)
    expect(drags[0]?.args).toEqual({ label: 'dialog' })
    expect(wrapper.get('[data-test="user-nickname"]').text()).toBe('张三')
  })
})

describe('UserInfo', () => {
  it('shows "Admin" for a user record without a nickname field', async () => {
    useUserStore().$patch((state) => {
      state.user = { id: 1, avatar: '', deptId: 0, sex: '1' } as never
    })
    const { wrapper } = await mountInLayout(UserInfo)
    expect(wrapper.get('[data-test="user-nickname"]').text()).toBe('Admin')
  })

  it('signs out, drops the views and opens sign-in after the confirmation', async () => {
    setToken({ accessToken: 'a', refreshToken: 'r' })
    vi.mocked(loginOut).mockResolvedValue(true)
    const confirm = answerBox('confirm')
    const { wrapper, router } = await mountInLayout(UserInfo)
    await wrapper.get('[data-test="user-info"]').trigger('click')
    await flushPromises()
    document.querySelector<HTMLElement>('[data-test="sign-out"]')?.click()
    await flushPromises()
    expect(confirm).toHaveBeenCalledWith('是否退出本系统？', '温馨提示', expect.objectContaining({
      confirmButtonText: '确定',
      cancelButtonText: '取消',
    }))
    expect(loginOut).toHaveBeenCalledTimes(1)
    expect(localStorage.getItem('ACCESS_TOKEN')).toBeNull()
    expect(router.currentRoute.value.fullPath).toBe('/login?redirect=/index')
  })

  it('keeps the user signed in when the confirmation is cancelled', async () => {
    setToken({ accessToken: 'a', refreshToken: 'r' })
    answerBox('cancel')
    const { wrapper, router } = await mountInLayout(UserInfo)
    await wrapper.get('[data-test="user-info"]').trigger('click')
    await flushPromises()
    document.querySelector<HTMLElement>('[data-test="sign-out"]')?.click()
    await flushPromises()
    expect(loginOut).not.toHaveBeenCalled()
    expect(router.currentRoute.value.fullPath).toBe('/index')
  })
})

describe('Exit and Minimize', () => {
  it('minimises the current window', async () => {
    const { wrapper } = await mountInLayout(Minimize)
    await wrapper.get('[data-test="minimize"]').trigger('click')
    await shim.idle()
    expect(shim.lastCall('window|minimize')?.args).toEqual({ label: 'dialog' })
  })

  it('signs out and closes the window on "确定"', async () => {
    setToken({ accessToken: 'a', refreshToken: 'r' })
    vi.mocked(loginOut).mockResolvedValue(true)
    const confirm = answerBox('confirm')
    const { wrapper } = await mountInLayout(Exit)
    await wrapper.get('[data-test="exit"]').trigger('click')
    await flushPromises()
    await shim.idle()
    expect(confirm).toHaveBeenCalledWith('确定要退出应用吗?', '提示', expect.objectContaining({
      confirmButtonText: '确定',
      cancelButtonText: '取消',
    }))
    expect(shim.lastCall('window|close')?.args).toEqual({ label: 'dialog' })
  })

  it('leaves the window open when the server cannot be reached', async () => {
    setToken({ accessToken: 'a', refreshToken: 'r' })
    vi.mocked(loginOut).mockRejectedValue(new Error('Network Error'))
    answerBox('confirm')
    const { wrapper } = await mountInLayout(Exit)
    await wrapper.get('[data-test="exit"]').trigger('click')
    await flushPromises()
    await shim.idle()
    expect(shim.lastCall('window|close')).toBeUndefined()
    expect(localStorage.getItem('ACCESS_TOKEN')).not.toBeNull()
  })

  it('does nothing on "取消"', async () => {
    answerBox('cancel')
    const { wrapper } = await mountInLayout(Exit)
    await wrapper.get('[data-test="exit"]').trigger('click')
    await flushPromises()
    expect(loginOut).not.toHaveBeenCalled()
    expect(shim.lastCall('window|close')).toBeUndefined()
  })
})

describe('LocaleDropdown', () => {
  it('ignores the current language and switches to the other one with a reload', async () => {
    const { wrapper } = await mountInLayout(LocaleDropdown)
    const dropdown = wrapper.findComponent({ name: 'ElDropdown' })
    dropdown.vm.$emit('command', 'zh-CN')
    await flushPromises()
    expect(reloadWindow).not.toHaveBeenCalled()
    dropdown.vm.$emit('command', 'en')
    await flushPromises()
    expect(reloadWindow).toHaveBeenCalledTimes(1)
    expect(useLocaleStore().currentLocale.lang).toBe('en')
    // The English file loads as a chunk of its own.
    await vi.waitFor(() => expect(document.documentElement.lang).toBe('en'))
  })
})

describe('ThemeSwitch', () => {
  it('switches dark mode through the app store', async () => {
    const { wrapper } = await mountInLayout(ThemeSwitch)
    await wrapper.get('.el-switch').trigger('click')
    await flushPromises()
    expect(useAppStore().isDark).toBe(true)
    expect(document.documentElement.classList.contains('dark')).toBe(true)
  })
})

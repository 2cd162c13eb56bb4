import { flushPromises, mount } from '@vue/test-utils'
import type { VueWrapper } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import type { HostShim } from '@/host/shim'
import { installHostShim, uninstallHostShim } from '@/host/shim'
import { useSettingsStore } from '@/store/modules/settings'

import SettingsWindow from '../index.vue'
import { act } from './pageDriver'

let shim: HostShim

beforeEach(() => {
  setActivePinia(createPinia())
  shim = installHostShim({ label: 'systemSetting' })
  vi.spyOn(console, 'info').mockImplementation(() => undefined)
  localStorage.clear()
})
afterEach(() => {
  uninstallHostShim()
  document.body.innerHTML = ''
  vi.restoreAllMocks()
})

function mountWindow(): VueWrapper {
  return mount(SettingsWindow, { attachTo: document.body })
}

const cardIds = (wrapper: VueWrapper) =>
  wrapper.findAll('.category-card').map((card) => card.attributes('data-category'))

const count = (wrapper: VueWrapper) => wrapper.get('.footer__count').text()

async function openCategory(wrapper: VueWrapper, id: string): Promise<void> {
  await wrapper.get(`[data-category="${id}"]`).trigger('click')
}

describe('home grid', () => {
  it('shows all 14 cards in order with an empty query', () => {
    expect(cardIds(mountWindow())).toEqual([
      'system', 'devices', 'phone', 'network', 'personalization', 'application', 'account',
      'time', 'games', 'easy', 'search', 'contana', 'privacy', 'security',
    ])
  })

  it.each([
    ['网络', ['network']],
    ['WI-FI', ['network']],
    ['contana', ['contana']],
    ['windows', ['security']],
    ['不存在', []],
  ])('the query %s leaves %j', async (query, expected) => {
    const wrapper = mountWindow()
    await wrapper.get('.home__search input').setValue(query)
    expect(cardIds(wrapper)).toEqual(expected)
  })

  it('ignores a click on a disabled card', async () => {
    const wrapper = mountWindow()
    await openCategory(wrapper, 'privacy')
    expect(wrapper.find('.home__grid').exists()).toBe(true)
    expect(wrapper.find('.sidebar').exists()).toBe(false)
  })

  it('draws the Cortana card with a letter icon', () => {
    const src = mountWindow().get('[data-category="contana"] img').attributes('src') ?? ''
    expect(decodeURIComponent(src)).toContain('>C</text>')
  })
})

describe('category view', () => {
  it('opens on the first page, switches pages and goes home', async () => {
    const wrapper = mountWindow()
    await openCategory(wrapper, 'system')
    expect(wrapper.get('.center__heading').text()).toBe('显示')
    expect(wrapper.get('.nav-item.is-active').attributes('data-nav')).toBe('display')
    expect(wrapper.get('.related').text()).toContain('设备管理器')
    await wrapper.get('[data-nav="clipboard"]').trigger('click')
    expect(wrapper.get('.center__heading').text()).toBe('剪贴板')
    await wrapper.get('.sidebar__home').trigger('click')
    expect(wrapper.find('.home__grid').exists()).toBe(true)
    await openCategory(wrapper, 'devices')
    expect(wrapper.get('.center__heading').text()).toBe('蓝牙和其他设备')
    await wrapper.get('.title-bar__back').trigger('click')
    expect(wrapper.find('.home__grid').exists()).toBe(true)
  })

  it('applies a query typed in the sidebar when the student returns home', async () => {
    const wrapper = mountWindow()
    await openCategory(wrapper, 'system')
    await wrapper.get('.sidebar__search input').setValue('网络')
    expect(wrapper.get('.center__heading').text()).toBe('显示')
    await wrapper.get('.sidebar__home').trigger('click')
    expect(cardIds(wrapper)).toEqual(['network'])
  })

  it('counts records, keeps them across pages and rebuilds a page with its initial values', async () => {
    const wrapper = mountWindow()
    await openCategory(wrapper, 'system')
    await act(wrapper, { kind: 'toggle', test: 'nightMode' })
    await act(wrapper, { kind: 'toggle', test: 'nightMode' })
    expect(count(wrapper)).toBe('已选择 1 项考点')
    await wrapper.get('[data-nav="multitasking"]').trigger('click')
    await act(wrapper, { kind: 'toggle', test: 'snapWindows' })
    expect(count(wrapper)).toBe('已选择 3 项考点')
    await wrapper.get('[data-nav="display"]').trigger('click')
    expect(wrapper.get('[data-test="nightMode"] .el-switch').classes()).toContain('is-checked')
    expect(useSettingsStore().settingsFormList[0]?.content).toBe('windows@system@nightMode@true')
  })

  it('shows the display page again after leaving it from a sub-page', async () => {
    const wrapper = mountWindow()
    await openCategory(wrapper, 'system')
    await wrapper.findAll('.ws-link').find((link) => link.text() === '高级缩放设置')?.trigger('click')
    expect(wrapper.text()).toContain('自定义缩放')
    await wrapper.get('[data-nav="sound"]').trigger('click')
    await wrapper.get('[data-nav="display"]').trigger('click')
    expect(wrapper.find('[data-test="nightMode"]').exists()).toBe(true)
  })
})

describe('save and cancel', () => {
  it('emits the list with the question context, then the success notice', async () => {
    localStorage.setItem('currentQuestionId', 'q-17')
    localStorage.setItem('currentQuestionQuNum', '3')
    localStorage.setItem('currentFilePath', 'D:\\KSWJ\\student\\123456')
    const wrapper = mountWindow()
    await openCategory(wrapper, 'system')
    await act(wrapper, { kind: 'toggle', test: 'nightMode' })
    await wrapper.get('.footer__save').trigger('click')
    await shim.idle()
    await flushPromises()

    const emitted = shim.emitted
    expect(emitted.map((emission) => [emission.event, emission.target])).toEqual([
      ['winform-independent-kaodian-data', null],
      ['windows-system-kaodian-form-success', null],
    ])
    expect(emitted[0]?.payload).toEqual({
      kaodianList: [
        { contentIn: 'Windows设置系统-夜间模式: 关闭', content: 'windows@system@nightMode@false', scoreRate: '1' },
      ],
      activeNavItem: 'display',
      timestamp: expect.any(Number),
      currentQuestionId: 'q-17',
      currentQuestionQuNum: '3',
      currentFilePath: 'D:\\KSWJ\\student\\123456',
    })
    expect(emitted[1]?.payload).toEqual({ timestamp: expect.any(Number) })
    expect(count(wrapper)).toBe('已选择 1 项考点')
    expect(document.body.textContent).toContain('设置已保存')
  })

  it('still emits both events for an empty list, with absent question keys as null', async () => {
    const wrapper = mountWindow()
    await wrapper.get('.footer__save').trigger('click')
    await shim.idle()
    expect(shim.emitted.map((emission) => emission.event)).toEqual([
      'winform-independent-kaodian-data',
      'windows-system-kaodian-form-success',
    ])
    expect(shim.emitted[0]?.payload).toMatchObject({
      kaodianList: [],
      activeNavItem: 'main',
      currentQuestionId: null,
      currentQuestionQuNum: null,
      currentFilePath: null,
    })
  })

  it('tells the student when the host refuses the save and sends no success notice', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    shim.respond('event|emit', { refuse: true })
    const wrapper = mountWindow()
    await openCategory(wrapper, 'system')
    await act(wrapper, { kind: 'toggle', test: 'nightMode' })
    await wrapper.get('.footer__save').trigger('click')
    await shim.idle()
    await flushPromises()
    expect(shim.emitted).toEqual([])
    expect(document.body.textContent).toContain('保存设置失败：Command event|emit not allowed by ACL')
    expect(document.body.textContent).not.toContain('设置已保存')
    expect(count(wrapper)).toBe('已选择 1 项考点')
  })

  it('cancel clears the list, announces it, and a later save sends an empty list', async () => {
    const wrapper = mountWindow()
    await openCategory(wrapper, 'system')
    await act(wrapper, { kind: 'toggle', test: 'nightMode' })
    await wrapper.get('.footer__cancel').trigger('click')
    await shim.idle()
    expect(count(wrapper)).toBe('已选择 0 项考点')
    expect(shim.emitted.map((emission) => [emission.event, emission.payload])).toEqual([
      ['windows-system-kaodian-form-cancel', { timestamp: expect.any(Number) }],
    ])
    await wrapper.get('.footer__save').trigger('click')
    await shim.idle()
    expect(shim.emitted[1]?.payload).toMatchObject({ kaodianList: [] })
  })
})

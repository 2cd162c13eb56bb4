import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { useSettingsStore } from '@/store/modules/settings'

import { createLetterIcon, letterOf } from '../letterIcon'
import DeveloperDetail from '../categories/security/DeveloperDetail.vue'
import FindMyDeviceDetail from '../categories/security/FindMyDeviceDetail.vue'
import WindowsInsiderDetail from '../categories/security/WindowsInsiderDetail.vue'
import FontsDetail from '../categories/personalization/FontsDetail.vue'
import StorageDetail from '../categories/system/StorageDetail.vue'
import { isValidCustomScale } from '../categories/system/sub/customScale'
import ManageSoundDevices from '../categories/system/sub/ManageSoundDevices.vue'
import StorageSenseConfig from '../categories/system/sub/StorageSenseConfig.vue'
import { mountPage } from './pageDriver'

beforeEach(() => {
  vi.spyOn(console, 'info').mockImplementation(() => undefined)
})
afterEach(() => {
  document.body.innerHTML = ''
  vi.useRealTimers()
  vi.restoreAllMocks()
})

describe('letter icons', () => {
  it.each([
    ['  显示', '显'],
    ['USB', 'U'],
    ['', '·'],
    ['   ', '·'],
    ['<b>', '<'],
  ])('%j shows %s', (label, letter) => {
    expect(letterOf(label)).toBe(letter)
    const svg = decodeURIComponent(createLetterIcon(label).replace('data:image/svg+xml,', ''))
    expect(svg).toContain('width="48" height="48"')
    expect(svg).toContain('rx="8"')
    expect(svg).toContain('x="24" y="30"')
    expect(svg).toContain('font-family="Segoe UI, Arial, sans-serif" fill="#666"')
    expect(svg).toContain(`>${letter.replace('<', '&lt;')}</text>`)
  })
})

describe('storage', () => {
  it('shows 80.6 GB free and a bar at 18.9 %', () => {
    const wrapper = mountPage(StorageDetail)
    expect(wrapper.get('[data-test="storage-free"]').text()).toBe('80.6 GB 可用')
    const fill = wrapper.get('[data-test="storage-bar"] .ws-bar__fill').element as HTMLElement
    expect(fill.style.width).toBe('18.9%')
  })

  it('cleans up in 2 seconds with the button disabled meanwhile', async () => {
    vi.useFakeTimers()
    vi.spyOn(Math, 'random').mockReturnValue(0.999)
    const wrapper = mountPage(StorageSenseConfig)
    const button = () => wrapper.get('[data-test="clean-now"]')
    await button().trigger('click')
    expect(button().attributes('disabled')).toBeDefined()
    await vi.advanceTimersByTimeAsync(1999)
    expect(wrapper.find('[data-test="clean-result"]').exists()).toBe(false)
    await vi.advanceTimersByTimeAsync(1)
    expect(wrapper.get('[data-test="clean-result"]').text()).toBe('完成! 我们释放了 249 MB 的磁盘空间。')
    expect(button().attributes('disabled')).toBeUndefined()
    await button().trigger('click')
    expect(wrapper.find('[data-test="clean-result"]').exists()).toBe(false)
  })
})

describe('custom scaling', () => {
  it.each([
    ['99', false],
    ['100', true],
    ['500', true],
    ['501', false],
    ['150.5', false],
    ['', false],
    ['abc', false],
  ])('%j allows applying: %s', (text, allowed) => {
    expect(isValidCustomScale(text)).toBe(allowed)
  })
})

describe('other pages', () => {
  it('makes the clicked sound device the only default of its list', async () => {
    const wrapper = mountPage(ManageSoundDevices)
    await wrapper.get('[data-test="output-headphones"]').trigger('click')
    expect(wrapper.get('[data-test="output-headphones"]').text()).toContain('默认')
    expect(wrapper.get('[data-test="output-speaker"]').text()).not.toContain('默认')
    expect(wrapper.get('[data-test="input-microphone"]').text()).toContain('默认')
  })

  it.each([
    ['yahei', ['Microsoft YaHei']],
    ['楷', ['楷体', '楷体']],
    ['', ['仿宋', '黑体', '楷体', '楷体', 'Microsoft YaHei', 'Segoe UI']],
  ])('the fonts search %j keeps %j', async (text, names) => {
    const wrapper = mountPage(FontsDetail)
    await wrapper.get('input[data-test="font-search"]').setValue(text)
    expect(wrapper.findAll('[data-test="font-card"] .card__name').map((name) => name.text())).toEqual(names)
  })

  it('shows the developer block only in developer mode', async () => {
    const wrapper = mountPage(DeveloperDetail)
    const radios = wrapper.findAll('[data-test="developer-mode"] input')
    await radios[2]?.setValue(true)
    expect(wrapper.find('[data-test="developer-block"]').exists()).toBe(true)
    await radios[0]?.setValue(true)
    expect(wrapper.find('[data-test="developer-block"]').exists()).toBe(false)
  })

  it('reads the find-my-device state from its switch', async () => {
    const wrapper = mountPage(FindMyDeviceDetail)
    expect(wrapper.get('[data-test="find-status"]').text()).toContain('查找我的设备已关闭')
    await wrapper.get('.el-switch').trigger('click')
    expect(wrapper.get('[data-test="find-status"]').text()).toContain('查找我的设备已开启')
  })

  it('walks through the preview programme and keeps the channel after stopping', async () => {
    const wrapper = mountPage(WindowsInsiderDetail)
    expect(wrapper.get('[data-test="insider-account"]').text()).toContain('需要 Microsoft 帐户')
    await wrapper.get('[data-test="insider-sign-in"]').trigger('click')
    expect(wrapper.find('[data-test="insider-enrol"]').exists()).toBe(false)
    await wrapper.findAll('[data-test="insider-channels"] input')[1]?.setValue(true)
    await wrapper.get('[data-test="insider-enrol"]').trigger('click')
    expect(wrapper.get('[data-test="insider-status"]').text()).toContain('Beta 频道')
    expect(wrapper.find('[data-test="insider-channels"]').exists()).toBe(false)
    await wrapper.get('[data-test="insider-stop"]').trigger('click')
    const checked = wrapper.findAll('[data-test="insider-channels"] input').map((input) => (input.element as HTMLInputElement).checked)
    expect(checked).toEqual([false, true, false])
  })

  it('records nothing on the look-alike pages', async () => {
    const wrapper = mountPage(DeveloperDetail)
    await wrapper.findAll('[data-test="developer-mode"] input')[2]?.setValue(true)
    for (const toggle of wrapper.findAll('.el-switch')) await toggle.trigger('click')
    expect(useSettingsStore().settingsFormList).toEqual([])
  })
})

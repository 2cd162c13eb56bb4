import { _api } from '@iconify/vue'
import { flushPromises, mount } from '@vue/test-utils'
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest'

import { installHostShim, uninstallHostShim } from '@/host/shim'

import type { Component } from 'vue'

import { iconSourceOf } from '..'

describe('iconSourceOf', () => {
  it.each([
    ['svg-icon:money', { kind: 'sprite', symbolId: 'icon-money' }],
    ['svg-icon:peoples', { kind: 'sprite', symbolId: 'icon-peoples' }],
    ['ep:search', { kind: 'set', prefix: 'ep', name: 'search' }],
    ['fa-solid:times-circle', { kind: 'set', prefix: 'fa-solid', name: 'times-circle' }],
    ['fluent:table-bottom-row-16-filled', { kind: 'set', prefix: 'fluent', name: 'table-bottom-row-16-filled' }],
    ['', { kind: 'none' }],
    ['search', { kind: 'none' }],
    ['svg-icon:', { kind: 'none' }],
    ['ep:', { kind: 'none' }],
  ])('%s', (name, source) => {
    expect(iconSourceOf(name)).toEqual(source)
  })
})

describe('Icon with no network', () => {
  // Every request would go through fetch; the icon service address points nowhere reachable.
  const fetchSpy = vi.fn(() => Promise.reject(new Error('offline')))
  let Icon: Component

  beforeAll(async () => {
    vi.stubGlobal('fetch', fetchSpy)
    installHostShim({ label: 'login', settings: { iconServiceAddress: 'http://icons.invalid' } })
    // The icon runtime keeps the fetch it found when it loaded; every request of it goes here.
    _api.setFetch(fetchSpy as unknown as typeof fetch)
    Icon = (await import('..')).Icon
  })

  afterAll(() => {
    uninstallHostShim()
    vi.unstubAllGlobals()
  })

  /** Waits until the icon has drawn an svg with shapes (the set's chunk loads asynchronously). */
  async function drawn(icon: string) {
    const wrapper = mount(Icon, { props: { icon, size: 24, color: 'red' }, attachTo: document.body })
    await vi.waitFor(
      async () => {
        await flushPromises()
        const svg = wrapper.find('svg')
        expect(svg.exists()).toBe(true)
        expect(svg.element.innerHTML).toMatch(/<(path|g|circle|rect|polygon)/)
      },
      { timeout: 20_000, interval: 20 },
    )
    return wrapper
  }

  it.each([
    'ep:search',
    'ep:question-filled',
    'fa:500px',
    'fa-solid:yin-yang',
    'ion:language-sharp',
    'fluent:table-bottom-row-16-filled',
    'material-symbols:line-start',
    'system-uicons:carousel',
  ])('draws %s from the bundled data', async (icon) => {
    const wrapper = await drawn(icon)
    expect(wrapper.attributes('style')).toContain('font-size: 24px')
    expect(wrapper.attributes('style')).toContain('color: red')
    wrapper.unmount()
    expect(fetchSpy).not.toHaveBeenCalled()
  })

  it('a name missing from a bundled set warns and asks no service', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {})
    const wrapper = mount(Icon, { props: { icon: 'mdi:no-such-icon-here' }, attachTo: document.body })
    await vi.waitFor(() => expect(warn).toHaveBeenCalledWith(expect.stringContaining('no-such-icon-here')), {
      timeout: 20_000,
      interval: 20,
    })
    wrapper.unmount()
    warn.mockRestore()
    expect(fetchSpy).not.toHaveBeenCalled()
  })

  it('draws "svg-icon:money" as the sprite symbol icon-money', async () => {
    const wrapper = mount(Icon, { props: { icon: 'svg-icon:money' }, attachTo: document.body })
    await flushPromises()
    expect(wrapper.find('use').attributes('href')).toBe('#icon-money')
    expect(document.querySelector('symbol#icon-money')).not.toBeNull()
    wrapper.unmount()
    expect(fetchSpy).not.toHaveBeenCalled()
  })

  it.each(['icon-icon', 'icon-message', 'icon-money', 'icon-peoples', 'icon-send', 'icon-shopping'])(
    'the sprite holds the console symbol %s',
    (id) => {
      mount(Icon, { props: { icon: `svg-icon:${id.slice(5)}` }, attachTo: document.body }).unmount()
      expect(document.querySelector(`symbol#${id}`)?.children.length).toBeGreaterThan(0)
    },
  )

  // Last: the only case that is allowed to reach for the network.
  it('a set that is not bundled is asked of the configured icon service', async () => {
    const wrapper = mount(Icon, { props: { icon: 'ant-design:home-outlined' }, attachTo: document.body })
    await vi.waitFor(() => expect(fetchSpy).toHaveBeenCalled(), { timeout: 20_000, interval: 20 })
    expect(String((fetchSpy.mock.calls[0] as unknown[])[0])).toMatch(/^http:\/\/icons\.invalid\//)
    wrapper.unmount()
  })
})

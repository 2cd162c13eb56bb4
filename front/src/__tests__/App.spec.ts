import { mount } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { h } from 'vue'
import { createMemoryHistory, createRouter } from 'vue-router'

import App from '@/App.vue'
import { CacheKey, useCache } from '@/hooks/web/useCache'
import { useAppStore } from '@/store/modules/app'

function prefersDark(dark: boolean): void {
  vi.stubGlobal('matchMedia', (query: string) => ({ matches: dark && query.includes('dark'), media: query }))
}

async function mountApp() {
  const page = { render: () => h('p', { id: 'page' }, 'page') }
  const router = createRouter({ history: createMemoryHistory(), routes: [{ path: '/', component: page }] })
  await router.push('/')
  return mount(App, { global: { plugins: [router] } })
}

beforeEach(() => {
  setActivePinia(createPinia())
  localStorage.clear()
  document.documentElement.className = ''
})

afterEach(() => vi.unstubAllGlobals())

describe('root component', () => {
  it.each([
    [true, false, 'dark'],
    [false, true, 'light'],
  ])('applies the stored dark mode %s whatever the system prefers', async (stored, system, cls) => {
    useCache().wsCache.set(CacheKey.IS_DARK, stored)
    prefersDark(system)
    await mountApp()
    expect(document.documentElement.classList.contains(cls)).toBe(true)
  })

  it.each([
    [true, 'dark'],
    [false, 'light'],
  ])('follows the system preference (dark %s) when nothing is stored', async (system, cls) => {
    prefersDark(system)
    await mountApp()
    expect(document.documentElement.classList.contains(cls)).toBe(true)
    expect(useCache().wsCache.get(CacheKey.IS_DARK)).toBe(system)
  })

  it('marks grey mode on the page', async () => {
    prefersDark(false)
    const wrapper = await mountApp()
    useAppStore().$patch({ greyMode: true })
    await wrapper.vm.$nextTick()
    expect(wrapper.get('#page').classes()).toContain('v-app-grey-mode')
  })
})

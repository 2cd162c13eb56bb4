import { mount } from '@vue/test-utils'
import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest'
import { defineComponent, h, nextTick, ref, resolveDirective, withDirectives } from 'vue'

import { installChineseTexts } from '@/config/axios/__tests__/fakeServer'
import { CacheKey, useCache } from '@/hooks/web/useCache'
import { store } from '@/store'
import { useUserStore } from '@/store/modules/user'
import { checkPermi } from '@/utils/permission'

import { setupPermissionDirectives } from '..'

vi.mock('element-plus', () => import('@/config/axios/__tests__/elementPlusMock'))

/** A list with one button guarded by the named directive, re-rendered when `tick` changes. */
function guardedButton(directive: 'hasPermi' | 'hasRole', value: unknown) {
  const tick = ref(0)
  const Guarded = defineComponent({
    setup() {
      return () => {
        const guard = resolveDirective(directive)!
        return h('div', { 'data-tick': tick.value }, [
          withDirectives(h('button', { id: 'guarded' }, 'x'), [[guard, value]]),
          h('span', 'always'),
        ])
      }
    },
  })
  const wrapper = mount(Guarded, { global: { plugins: [{ install: setupPermissionDirectives }] } })
  return { wrapper, tick }
}

function withPermissions(...permissions: string[]) {
  useUserStore(store).permissions = new Set(permissions)
}

function withCachedRoles(...roles: string[]) {
  useCache().wsCache.set(CacheKey.USER, { permissions: [], roles, user: {}, menus: [] })
}

beforeAll(installChineseTexts)

beforeEach(() => {
  localStorage.clear()
  useUserStore(store).$reset()
})

describe('v-hasPermi', () => {
  it.each<[string, string[], string[], boolean]>([
    ['a listed permission', ['system:user:create'], ['system:user:create', 'x:y:z'], true],
    ['every permission', ['*:*:*'], ['system:user:delete'], true],
    ['other permissions only', ['system:user:query'], ['system:user:create'], false],
    ['no permissions', [], ['system:user:create'], false],
  ])('with %s keeps the element: %s', (_case, held, listed, kept) => {
    withPermissions(...held)
    const { wrapper } = guardedButton('hasPermi', listed)
    expect(wrapper.find('#guarded').exists()).toBe(kept)
    expect(wrapper.text()).toContain('always')
  })

  it('acts again when the component updates', async () => {
    withPermissions('system:user:create')
    const { wrapper, tick } = guardedButton('hasPermi', ['system:user:create'])
    expect(wrapper.find('#guarded').exists()).toBe(true)
    withPermissions()
    tick.value += 1
    await nextTick()
    expect(wrapper.find('#guarded').exists()).toBe(false)
  })

  it.each([[[]], [undefined], ['system:user:create']])('refuses the value %j', (value) => {
    withPermissions('*:*:*')
    expect(() => guardedButton('hasPermi', value)).toThrow('请设置操作权限标签值')
  })

  it('checkPermi runs the same test for code', () => {
    withPermissions('a:b:c')
    expect(checkPermi(['a:b:c'])).toBe(true)
    expect(checkPermi(['d:e:f'])).toBe(false)
    expect(() => checkPermi([])).toThrow('请设置操作权限标签值')
  })
})

describe('v-hasRole', () => {
  it.each<[string, string[], string[], boolean]>([
    ['a listed role', ['teacher'], ['teacher', 'admin'], true],
    ['the super administrator', ['super_admin'], ['teacher'], true],
    ['other roles only', ['student'], ['teacher'], false],
  ])('with %s keeps the element: %s', (_case, held, listed, kept) => {
    withCachedRoles(...held)
    const { wrapper } = guardedButton('hasRole', listed)
    expect(wrapper.find('#guarded').exists()).toBe(kept)
  })

  it('removes the element when no user info is cached', () => {
    const { wrapper } = guardedButton('hasRole', ['teacher'])
    expect(wrapper.find('#guarded').exists()).toBe(false)
  })

  it('refuses an empty list', () => {
    withCachedRoles('super_admin')
    expect(() => guardedButton('hasRole', [])).toThrow('请设置角色权限标签值')
  })
})

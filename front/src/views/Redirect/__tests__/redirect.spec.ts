import { flushPromises, mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'
import { h } from 'vue'
import { createMemoryHistory, createRouter, RouterView } from 'vue-router'

import Redirect from '../Redirect.vue'
import { redirectTarget } from '../redirectTarget'

describe('redirect target', () => {
  it.each([
    [{ path: 'system/user' }, { a: '1' }, { path: '/system/user', query: { a: '1' } }],
    [{ path: ['system', 'user'] }, {}, { path: '/system/user', query: {} }],
    [
      { path: 'SystemUser', _redirect_type: 'name', id: '3' },
      { tab: 'x' },
      { name: 'SystemUser', query: { tab: 'x' }, params: { id: '3' } },
    ],
  ])('params %o, query %o → %o', (params, query, target) => {
    expect(redirectTarget(params, query)).toEqual(target)
  })
})

describe('redirect page', () => {
  it('replaces itself with the page it names, query kept', async () => {
    const page = { render: () => h('p', { id: 'page' }, 'user list') }
    const router = createRouter({
      history: createMemoryHistory(),
      routes: [
        { path: '/redirect/:path(.*)', name: 'Redirect', component: Redirect },
        { path: '/system/user', component: page },
      ],
    })
    await router.push('/redirect/system/user?page=2')
    const wrapper = mount(RouterView, { global: { plugins: [router] } })
    await flushPromises()
    expect(router.currentRoute.value.fullPath).toBe('/system/user?page=2')
    expect(wrapper.get('#page').text()).toBe('user list')
  })
})

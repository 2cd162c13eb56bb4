import { mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'

import LoginPage from '../index.vue'

describe('Login page', () => {
  it('shows the product name, its mark and the sign-in heading', () => {
    const wrapper = mount(LoginPage)
    expect(wrapper.get('[data-test="product-name"]').text()).toBe('Kestrova')
    expect(wrapper.get('h1').text()).toBe('考生登录')
    expect(wrapper.get('img').attributes('src')).toMatch(/kestrova-mark\.svg$/)
  })
})

import { mount } from '@vue/test-utils'
import { describe, expect, it, vi } from 'vitest'

import { InputPassword } from '..'

const fill = (wrapper: ReturnType<typeof mount>) => wrapper.find('.kestrova-input-password__fill')

describe('InputPassword', () => {
  it.each([
    ['', '-1'],
    ['abc', '0'],
    ['password1', '0'],
    ['summer12', '1'],
    ['monkey2024x', '2'],
    ['hello world', '3'],
    ['Wq7#pLz!9vRt$Xe2', '4'],
  ])('the strength bar of %j shows score %s', async (password, score) => {
    const wrapper = mount(InputPassword, { props: { strength: true, modelValue: password } })
    await vi.waitFor(() => expect(fill(wrapper).attributes('data-score')).toBe(score), {
      timeout: 20_000,
      interval: 20,
    })
    wrapper.unmount()
  })

  it('follows the value as it changes', async () => {
    const wrapper = mount(InputPassword, { props: { strength: true, modelValue: 'Wq7#pLz!9vRt$Xe2' } })
    await vi.waitFor(() => expect(fill(wrapper).attributes('data-score')).toBe('4'), { timeout: 20_000 })
    await wrapper.setProps({ modelValue: '' })
    await vi.waitFor(() => expect(fill(wrapper).attributes('data-score')).toBe('-1'), { timeout: 20_000 })
  })

  it('has no bar without strength, and the eye toggles plain text', async () => {
    const wrapper = mount(InputPassword, { props: { modelValue: 'secret' } })
    expect(wrapper.find('.kestrova-input-password__bar').exists()).toBe(false)
    const input = () => wrapper.find('input')
    expect(input().attributes('type')).toBe('password')
    expect(wrapper.find('[data-testid="password-eye"]').attributes('data-icon')).toBe('ep:hide')
    await wrapper.find('[data-testid="password-eye"]').trigger('click')
    expect(input().attributes('type')).toBe('text')
    expect(wrapper.find('[data-testid="password-eye"]').attributes('data-icon')).toBe('ep:view')
  })

  it('emits the typed value', async () => {
    const wrapper = mount(InputPassword, { props: { modelValue: '' } })
    await wrapper.find('input').setValue('typed')
    expect(wrapper.emitted('update:modelValue')?.at(-1)).toEqual(['typed'])
  })
})

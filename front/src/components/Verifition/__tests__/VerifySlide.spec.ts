import { flushPromises, mount } from '@vue/test-utils'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { aesEncrypt } from '../captchaCrypto'
import VerifySlide from '../VerifySlide.vue'

const api = vi.hoisted(() => ({ getCode: vi.fn(), reqCheck: vi.fn() }))
vi.mock('@/api/login', () => api)

const KEY = 'XwKsGlMcdPMEhR1B'

function picture(token: string) {
  return { repCode: '0000', repMsg: '', repData: { originalImageBase64: 'AAAA', jigsawImageBase64: 'BBBB', token, secretKey: KEY } }
}

async function mountSlide() {
  const wrapper = mount(VerifySlide, { props: { mode: 'fixed' }, attachTo: document.body })
  await flushPromises()
  return wrapper
}

function drag(wrapper: Awaited<ReturnType<typeof mountSlide>>, toX: number) {
  const block = wrapper.get('.verify-slide__block')
  block.element.dispatchEvent(new MouseEvent('mousedown', { clientX: 0, bubbles: true }))
  window.dispatchEvent(new MouseEvent('mousemove', { clientX: toX }))
  window.dispatchEvent(new MouseEvent('mouseup', { clientX: toX }))
}

describe('VerifySlide', () => {
  beforeEach(() => {
    vi.useFakeTimers()
    api.getCode.mockReset().mockResolvedValueOnce(picture('t-1')).mockResolvedValueOnce(picture('t-2'))
    api.reqCheck.mockReset()
  })
  afterEach(() => {
    vi.useRealTimers()
    document.body.innerHTML = ''
  })

  it('keeps the block on the bar when the pointer goes past its end, and checks that answer', async () => {
    api.reqCheck.mockResolvedValue({ repCode: '0000' })
    const wrapper = await mountSlide()
    drag(wrapper, 10_000)
    await flushPromises()
    // 310-pixel bar, 50-pixel block: the block stops at 260.
    expect(wrapper.get('.verify-slide__block').attributes('style')).toContain('left: 260px')
    expect(api.reqCheck).toHaveBeenCalledWith({ captchaType: 'blockPuzzle', pointJson: aesEncrypt('{"x":260,"y":5}', KEY), token: 't-1' })
    expect(wrapper.emitted('success')).toBeUndefined()
    vi.advanceTimersByTime(1000)
    expect(wrapper.emitted('success')?.[0]).toEqual([{ captchaVerification: aesEncrypt('t-1---{"x":260,"y":5}', KEY) }])
  })

  it('shows the failure, tells the page, and fetches a new picture a second later', async () => {
    api.reqCheck.mockResolvedValue({ repCode: '6111', repMsg: '验证失败' })
    const wrapper = await mountSlide()
    drag(wrapper, -40)
    await flushPromises()
    expect(wrapper.get('.verify-slide__block').attributes('style')).toContain('left: 0px')
    expect(wrapper.emitted('error')).toHaveLength(1)
    expect(wrapper.text()).toContain('captcha.fail')
    expect(api.getCode).toHaveBeenCalledTimes(1)
    vi.advanceTimersByTime(1000)
    await flushPromises()
    expect(api.getCode).toHaveBeenCalledTimes(2)
    expect(wrapper.find('.verify-slide__tip').exists()).toBe(false)
  })

  it('shows the message of a refused fetch in the bar', async () => {
    api.getCode.mockReset().mockResolvedValue({ repCode: '6201', repMsg: '请求验证码过于频繁' })
    const wrapper = await mountSlide()
    expect(wrapper.get('.verify-slide__bar').text()).toContain('请求验证码过于频繁')
  })
})

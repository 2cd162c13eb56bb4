import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import type { HostShim } from '@/host/shim'
import { installHostShim, uninstallHostShim } from '@/host/shim'
import { ElMessageBox } from '@/plugins/elementFeedback'
import { useTagsViewStore } from '@/store/modules/tagsView'
import { useUserStore } from '@/store/modules/user'

import { confirmBox } from '../confirmBox'
import { exitApplication, signOutToLogin } from '../exitSequence'

let shim: HostShim

beforeEach(() => {
  localStorage.clear()
  setActivePinia(createPinia())
  shim = installHostShim({ label: 'login' })
  vi.spyOn(console, 'warn').mockImplementation(() => undefined)
})
afterEach(() => {
  uninstallHostShim()
  vi.restoreAllMocks()
})

describe('the confirm box of the practice pages', () => {
  it('has a green confirm, a red cancel and ignores clicks beside it', async () => {
    const box = vi.spyOn(ElMessageBox, 'confirm').mockResolvedValue('confirm' as never)
    expect(await confirmBox('问', '提示', { confirm: '开始' })).toBe(true)
    expect(box).toHaveBeenCalledWith('问', '提示', expect.objectContaining({
      confirmButtonText: '开始',
      cancelButtonText: '取消',
      closeOnClickModal: false,
      confirmButtonClass: 'practice-confirm__ok',
      cancelButtonClass: 'practice-confirm__cancel',
    }))
  })

  it.each(['cancel', 'close'])('reads %s as no', async (reason) => {
    vi.spyOn(ElMessageBox, 'confirm').mockRejectedValue(reason)
    expect(await confirmBox('问', '提示')).toBe(false)
  })
})

describe('leaving the application', () => {
  it('asks, drops the exam data, signs out, clears the tabs and closes the window', async () => {
    const box = vi.spyOn(ElMessageBox, 'confirm').mockResolvedValue('confirm' as never)
    localStorage.setItem('token', 'old')
    const userStore = useUserStore()
    const loginOut = vi.spyOn(userStore, 'loginOut').mockResolvedValue()
    const delAllViews = vi.spyOn(useTagsViewStore(), 'delAllViews')
    const before = vi.fn()
    expect(await exitApplication(before)).toBe(true)
    expect(box.mock.calls[0]?.slice(0, 2)).toEqual(['确定要退出应用吗?', '系统提示'])
    expect(before).toHaveBeenCalledTimes(1)
    expect(localStorage.getItem('token')).toBeNull()
    expect(loginOut).toHaveBeenCalledTimes(1)
    expect(delAllViews).toHaveBeenCalledTimes(1)
    expect(shim.callsOf('window|close').map((c) => c.args)).toEqual([{ label: 'login' }])
  })

  it('does nothing when cancelled', async () => {
    vi.spyOn(ElMessageBox, 'confirm').mockRejectedValue('cancel')
    const loginOut = vi.spyOn(useUserStore(), 'loginOut')
    const before = vi.fn()
    expect(await exitApplication(before)).toBe(false)
    expect(before).not.toHaveBeenCalled()
    expect(loginOut).not.toHaveBeenCalled()
    expect(shim.callsOf('window|close')).toEqual([])
  })

  it('keeps the window open when the sign-out fails', async () => {
    vi.spyOn(ElMessageBox, 'confirm').mockResolvedValue('confirm' as never)
    vi.spyOn(useUserStore(), 'loginOut').mockRejectedValue(new Error('offline'))
    expect(await exitApplication()).toBe(false)
    expect(shim.callsOf('window|close')).toEqual([])
  })

  it('"返回" on the home page signs out to sign-in with the home page as the way back', async () => {
    const box = vi.spyOn(ElMessageBox, 'confirm').mockResolvedValue('confirm' as never)
    vi.spyOn(useUserStore(), 'loginOut').mockResolvedValue()
    const router = { replace: vi.fn(async () => undefined) }
    expect(await signOutToLogin(router as never)).toBe(true)
    expect(box.mock.calls[0]?.slice(0, 2)).toEqual(['是否退出登录？', '提示'])
    expect(router.replace).toHaveBeenCalledWith('/login?redirect=/index')
    expect(shim.callsOf('window|close')).toEqual([])
  })
})

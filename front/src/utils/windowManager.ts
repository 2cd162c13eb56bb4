import { getCurrentWindow } from '@/host'

/** Always-on-top state of the current window; failures are noted on the console, never thrown. */
export class WindowManager {
  static async setAlwaysOnTop(flag: boolean): Promise<void> {
    try {
      await getCurrentWindow().setAlwaysOnTop(flag)
    } catch (error) {
      console.warn('设置窗口置顶失败:', error)
    }
  }

  /** Clears always-on-top, which the host gives the main window at start-up. */
  static async ensureNotOnTopInDev(): Promise<void> {
    try {
      await getCurrentWindow().setAlwaysOnTop(false)
      console.info('开发/调试模式：已禁用窗口置顶')
    } catch (error) {
      console.warn('禁用窗口置顶失败:', error)
    }
  }
}

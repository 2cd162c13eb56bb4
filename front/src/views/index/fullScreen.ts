import { getCurrentWindow } from '@/host'

/** Puts the current window into full screen; a refusal is logged and the page goes on. */
export async function enterFullScreen(): Promise<void> {
  try {
    await getCurrentWindow().setFullscreen(true)
  } catch (error) {
    console.error('[窗口] 全屏失败:', error)
  }
}

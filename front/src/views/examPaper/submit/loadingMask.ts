// The locked full-screen mask shown while the answers are put together.

import { ElLoading } from 'element-plus'
import 'element-plus/theme-chalk/el-loading.css'

const MASK_BACKGROUND = 'rgba(34, 112, 195, 1)'

export interface LoadingMask {
  close(): void
}

export function showLoadingMask(text: string): LoadingMask {
  return ElLoading.service({ lock: true, fullscreen: true, text, background: MASK_BACKGROUND })
}

// The locked full-screen mask the exam page shows over its long steps.
import { ElLoading } from 'element-plus'
import 'element-plus/es/components/loading/style/css'

export const MASK_BACKGROUND = 'rgba(34, 112, 195, 1)'

export interface LoadingMask {
  close(): void
}

export function showLoadingMask(text: string): LoadingMask {
  return ElLoading.service({ lock: true, fullscreen: true, text, background: MASK_BACKGROUND })
}

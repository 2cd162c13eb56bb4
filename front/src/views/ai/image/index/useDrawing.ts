// Sending a drawing request from a form: confirmed first, one at a time, and the form reports its
// completion (also after a failure) so the page reloads its pictures.

import { ref } from 'vue'

import { useMessage } from '@/hooks/web/useMessage'

export function useDrawing(onComplete: () => void) {
  const message = useMessage()
  /** A request is on its way; the button stays busy until its answer arrives. */
  const drawIn = ref(false)

  async function draw(send: () => Promise<unknown>): Promise<void> {
    if (drawIn.value) return
    try {
      await message.confirm('确认生成内容?')
    } catch {
      return
    }
    drawIn.value = true
    try {
      await send()
    } catch (error) {
      // The HTTP client has shown the server's message.
      console.warn('[绘画] 请求失败:', error instanceof Error ? error.message : error)
    } finally {
      drawIn.value = false
      onComplete()
    }
  }

  return { drawIn, draw }
}

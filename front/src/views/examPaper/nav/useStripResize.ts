// Mouse resizing of the answer strip. The host window has no frame, so the page finds the edge
// itself and sets the window's size and place, at most once per animation frame.

import type { Ref } from 'vue'

import { getCurrentWindow, LogicalPosition, LogicalSize } from '@/host'

import type { WindowBox } from './stripGeometry'
import type { ResizeEdge } from './stripResize'
import { cursorFor, movesWindow, resizedBox, resizeEdgeAt } from './stripResize'

/** Marks an element (and everything in it) as the strip's drag handle. */
export const DRAG_HANDLE_ATTRIBUTE = 'data-drag-handle'

const RESIZING_CLASS = 'strip-resizing'

function insideHandleOrButton(target: EventTarget | null): boolean {
  return (
    target instanceof Element &&
    target.closest(`[${DRAG_HANDLE_ATTRIBUTE}], button, input, .el-radio`) !== null
  )
}

async function currentBox(): Promise<WindowBox> {
  const window = getCurrentWindow()
  const [scale, size, position] = await Promise.all([
    window.scaleFactor(),
    window.innerSize(),
    window.outerPosition(),
  ])
  return {
    x: position.x / scale,
    y: position.y / scale,
    width: size.width / scale,
    height: size.height / scale,
  }
}

async function applyBox(edge: ResizeEdge, box: WindowBox): Promise<void> {
  const window = getCurrentWindow()
  try {
    if (movesWindow(edge)) await window.setPosition(new LogicalPosition(box.x, box.y))
    await window.setSize(new LogicalSize(box.width, box.height))
  } catch (error) {
    console.error('[答题窗口] 调整窗口大小失败:', error)
  }
}

export function useStripResize(isAnswerView: Ref<boolean>) {
  let drag: { edge: ResizeEdge; pointerX: number; pointerY: number; from: WindowBox } | null = null
  let pressing = false
  let latest: { x: number; y: number } | null = null
  let frame: number | null = null

  function edgeOf(event: MouseEvent): ResizeEdge {
    return resizeEdgeAt(event.clientX, event.clientY, window.innerWidth, window.innerHeight)
  }

  function onFrame(): void {
    frame = null
    if (drag === null || latest === null) return
    const box = resizedBox(drag.edge, drag.from, latest.x - drag.pointerX, latest.y - drag.pointerY)
    void applyBox(drag.edge, box)
  }

  function onMouseMove(event: MouseEvent): void {
    if (drag !== null) {
      latest = { x: event.screenX, y: event.screenY }
      if (frame === null) frame = requestAnimationFrame(onFrame)
      return
    }
    if (!isAnswerView.value || pressing) return
    const edge = insideHandleOrButton(event.target) ? '' : edgeOf(event)
    document.documentElement.style.cursor = cursorFor(edge)
  }

  async function onMouseDown(event: MouseEvent): Promise<void> {
    if (!isAnswerView.value || event.button !== 0 || insideHandleOrButton(event.target)) return
    const edge = edgeOf(event)
    if (edge === '') return
    event.preventDefault()
    pressing = true
    const pointer = { x: event.screenX, y: event.screenY }
    document.documentElement.classList.add(RESIZING_CLASS)
    try {
      const from = await currentBox()
      // Released while the window's box was still being read: nothing to follow.
      if (pressing) drag = { edge, pointerX: pointer.x, pointerY: pointer.y, from }
    } catch (error) {
      console.error('[答题窗口] 读取窗口大小失败:', error)
      stop()
    }
  }

  function stop(): void {
    pressing = false
    drag = null
    latest = null
    if (frame !== null) cancelAnimationFrame(frame)
    frame = null
    document.documentElement.classList.remove(RESIZING_CLASS)
  }

  const onPress = (event: MouseEvent) => void onMouseDown(event)

  function attach(): void {
    document.addEventListener('mousedown', onPress)
    document.addEventListener('mousemove', onMouseMove)
    document.addEventListener('mouseup', stop)
  }

  function dispose(): void {
    stop()
    document.removeEventListener('mousedown', onPress)
    document.removeEventListener('mousemove', onMouseMove)
    document.removeEventListener('mouseup', stop)
    document.documentElement.style.cursor = ''
  }

  return { attach, dispose, stop }
}

/** Drags the window by a handle; a press on a button inside it stays a click. */
export function startWindowDrag(event: MouseEvent): void {
  if (event.button !== 0) return
  if (event.target instanceof Element && event.target.closest('button') !== null) return
  getCurrentWindow()
    .startDragging()
    .catch((error: unknown) => console.error('[答题窗口] 拖动窗口失败:', error))
}

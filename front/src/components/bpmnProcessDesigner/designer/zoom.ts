// Zoom steps of the modeller and the viewer.
export const ZOOM_STEP = 0.1
export const ZOOM_MIN = 0.2
export const ZOOM_MAX = 4

/** The zoom shown for a canvas scale: rounded down to hundredths. */
export function shownZoom(scale: number): number {
  return Math.floor(scale * 100) / 100
}

/** The zoom one step on (rounded to hundredths); a zoom outside the limits is refused. */
export function clampZoom(current: number, step: number): number {
  const next = Math.round((current + step) * 100) / 100
  if (next > ZOOM_MAX) throw new Error(`[Process Designer Warn ]: The zoom ratio cannot be greater than ${ZOOM_MAX}`)
  if (next < ZOOM_MIN) throw new Error(`[Process Designer Warn ]: The zoom ratio cannot be less than ${ZOOM_MIN}`)
  return next
}

interface ViewboxCanvas {
  zoom: (scale: number) => number
  viewbox: {
    (): { inner: { x: number; y: number; width: number; height: number }; outer: { width: number; height: number } }
    (box: { x: number; y: number; width: number; height: number }): unknown
  }
}

/** Zoom 1 with the diagram centred in the view. */
export function resetAndCenter(canvas: ViewboxCanvas): void {
  canvas.zoom(1)
  const { inner, outer } = canvas.viewbox()
  canvas.viewbox({
    x: inner.x + inner.width / 2 - outer.width / 2,
    y: inner.y + inner.height / 2 - outer.height / 2,
    width: outer.width,
    height: outer.height,
  })
}

/** Zooms the canvas one step; a refused step is logged and the zoom stays. Returns the zoom now shown. */
export function stepZoom(canvas: { zoom: (scale: number) => number }, current: number, step: number): number {
  try {
    const next = clampZoom(current, step)
    canvas.zoom(next)
    return next
  } catch (error) {
    console.warn((error as Error).message)
    return current
  }
}

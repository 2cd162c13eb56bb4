// Zoom limits of the canvas, in percent.
export const MIN_SCALE = 50
export const MAX_SCALE = 200
export const SCALE_STEP = 10

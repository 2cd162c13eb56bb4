// Pan and zoom of the sample picture.

const ZOOM_STEP = 0.1
const MIN_SCALE = 0.1
const TRANSITION = 'transform 0.3s ease-out'

export class PictureView {
  x = 0
  y = 0
  scale = 1
  dragging = false
  private pressX = 0
  private pressY = 0
  private startX = 0
  private startY = 0

  get transform(): string {
    return `translate(${this.x}px, ${this.y}px) scale(${this.scale})`
  }

  /** Off while dragging, so the picture follows the mouse without lag. */
  get transition(): string {
    return this.dragging ? 'none' : TRANSITION
  }

  startDrag(mouseX: number, mouseY: number): void {
    this.dragging = true
    this.pressX = mouseX
    this.pressY = mouseY
    this.startX = this.x
    this.startY = this.y
  }

  dragTo(mouseX: number, mouseY: number): void {
    if (!this.dragging) return
    this.x = mouseX - this.pressX + this.startX
    this.y = mouseY - this.pressY + this.startY
  }

  endDrag(): void {
    this.dragging = false
  }

  /** No upper limit; never below 0.1. Rounded so repeated steps do not drift. */
  zoom(direction: 'in' | 'out'): void {
    const next = this.scale + (direction === 'in' ? ZOOM_STEP : -ZOOM_STEP)
    this.scale = Math.max(MIN_SCALE, Math.round(next * 10) / 10)
  }

  reset(): void {
    this.dragging = false
    this.x = 0
    this.y = 0
    this.scale = 1
  }
}

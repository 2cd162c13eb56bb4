// The windows the shim knows, by label, with the state a page can change or read. Sizes and
// positions are kept in logical pixels; the host reports them in physical pixels.

import { sizeFromJSON, positionFromJSON } from '../dpi'
import { ShimFailure } from './memoryFs'
import { windowExistsText, windowNotFoundText } from './texts'

export interface ShimWindowState {
  label: string
  url: string
  title: string
  width: number
  height: number
  x: number
  y: number
  fullscreen: boolean
  maximized: boolean
  minimized: boolean
  visible: boolean
  focused: boolean
  alwaysOnTop: boolean
  decorations: boolean
  resizable: boolean
  dragDropEnabled: boolean
  transparent: boolean
}

export type ShimWindowInit = Partial<ShimWindowState> & { label: string }

export interface ScreenSize {
  width: number
  height: number
}

const DEFAULT_WIDTH = 800
const DEFAULT_HEIGHT = 600

export class WindowRegistry {
  private readonly windows = new Map<string, ShimWindowState>()

  constructor(
    readonly scaleFactor: number,
    readonly screen: ScreenSize,
  ) {}

  labels(): string[] {
    return [...this.windows.keys()]
  }

  /** The state of a window, or undefined when none has the label (a copy: edit with `update`). */
  get(label: string): ShimWindowState | undefined {
    const state = this.windows.get(label)
    return state === undefined ? undefined : { ...state }
  }

  /** The state of a window; fails with the host's text when none has the label. */
  read(label: string): ShimWindowState {
    return { ...this.require(label) }
  }

  /** Adds a window; `center` places it in the middle of the screen. */
  open(init: ShimWindowInit & { center?: boolean }): ShimWindowState {
    if (this.windows.has(init.label)) throw new ShimFailure(windowExistsText(init.label))
    const width = init.width ?? DEFAULT_WIDTH
    const height = init.height ?? DEFAULT_HEIGHT
    const { center, ...given } = init
    const state: ShimWindowState = {
      url: '/',
      title: '',
      x: center === true ? Math.round((this.screen.width - width) / 2) : 0,
      y: center === true ? Math.round((this.screen.height - height) / 2) : 0,
      fullscreen: false,
      maximized: false,
      minimized: false,
      visible: true,
      focused: true,
      alwaysOnTop: false,
      decorations: true,
      resizable: true,
      dragDropEnabled: true,
      transparent: false,
      ...given,
      width,
      height,
    }
    this.windows.set(init.label, state)
    return { ...state }
  }

  close(label: string): void {
    this.require(label)
    this.windows.delete(label)
  }

  update(label: string, change: Partial<Omit<ShimWindowState, 'label'>>): void {
    Object.assign(this.require(label), change)
  }

  setSize(label: string, tagged: unknown): void {
    const size = sizeFromJSON(tagged).toLogical(this.scaleFactor)
    this.update(label, { width: size.width, height: size.height })
  }

  setPosition(label: string, tagged: unknown): void {
    const position = positionFromJSON(tagged).toLogical(this.scaleFactor)
    this.update(label, { x: position.x, y: position.y })
  }

  /** Content size in physical pixels: the screen when full screen or maximised. */
  innerSize(label: string): { width: number; height: number } {
    const state = this.require(label)
    const covers = state.fullscreen || state.maximized
    return {
      width: Math.round((covers ? this.screen.width : state.width) * this.scaleFactor),
      height: Math.round((covers ? this.screen.height : state.height) * this.scaleFactor),
    }
  }

  /** Position in physical pixels: the screen's corner when full screen or maximised. */
  position(label: string): { x: number; y: number } {
    const state = this.require(label)
    if (state.fullscreen || state.maximized) return { x: 0, y: 0 }
    return {
      x: Math.round(state.x * this.scaleFactor),
      y: Math.round(state.y * this.scaleFactor),
    }
  }

  private require(label: string): ShimWindowState {
    const state = this.windows.get(label)
    if (state === undefined) throw new ShimFailure(windowNotFoundText(label))
    return state
  }
}

// The front end's own lockdown switch for the exam page. It runs in debug mode, where switching it
// on only reports to the console: the lockdown that takes effect is the local agent's keyboard
// service, started by the exam page at the same moment.

export interface KeyboardDisablerConfig {
  enableSecurityMode: boolean
  disableKeyboardShortcuts: boolean
  disableContextMenu: boolean
  disableTextSelection: boolean
  showSecurityLogs: boolean
  debugMode: boolean
  disableScreenshot?: boolean
}

const LOG_PREFIX = '[安全模式] '
const DEBUG_CONFIG_LINE = '[调试模式] 当前配置:'
const DEBUG_SKIP_TEXT = '调试模式：跳过安全限制初始化'
const DISABLED_TEXT = '键盘快捷键禁用已禁用'

// Keys that leave or capture the exam window: task switching, closing, developer tools, the
// print-screen key and the system menu shortcuts.
const BLOCKED_KEYS = new Set(['F11', 'F12', 'PrintScreen', 'Meta', 'OS', 'ContextMenu'])
const SCREENSHOT_KEYS = new Set(['PrintScreen'])

function isBlockedShortcut(event: KeyboardEvent): boolean {
  if (BLOCKED_KEYS.has(event.key)) return true
  if (event.altKey && (event.key === 'Tab' || event.key === 'F4' || event.key === 'Escape')) {
    return true
  }
  if (event.ctrlKey && (event.key === 'Escape' || (event.shiftKey && event.key === 'Escape'))) {
    return true
  }
  if (event.ctrlKey && event.shiftKey && ['I', 'i', 'J', 'j', 'C', 'c'].includes(event.key)) {
    return true
  }
  return event.ctrlKey && ['w', 'W', 'r', 'R', 'p', 'P'].includes(event.key)
}

export class KeyboardDisabler {
  private static instance: KeyboardDisabler | undefined

  private config: KeyboardDisablerConfig = {
    enableSecurityMode: false,
    disableKeyboardShortcuts: false,
    disableContextMenu: false,
    disableTextSelection: false,
    showSecurityLogs: true,
    debugMode: true,
  }
  private isEnabled = false
  private readonly removers: Array<() => void> = []

  static getInstance(): KeyboardDisabler {
    KeyboardDisabler.instance ??= new KeyboardDisabler()
    return KeyboardDisabler.instance
  }

  updateConfig(partial: Partial<KeyboardDisablerConfig>): void {
    this.config = { ...this.config, ...partial }
    if (this.config.enableSecurityMode) this.enable()
    else this.disable()
  }

  setDisableScreenshot(flag: boolean): void {
    this.config.disableScreenshot = flag
  }

  enable(): void {
    if (this.isEnabled) this.disable()
    if (this.config.debugMode) {
      this.log(DEBUG_SKIP_TEXT)
      return
    }
    this.installMeasures()
    this.isEnabled = true
  }

  disable(): void {
    if (!this.isEnabled) return
    for (const remove of this.removers.splice(0)) remove()
    this.isEnabled = false
    this.log(DISABLED_TEXT)
  }

  isEnabledState(): boolean {
    return this.isEnabled
  }

  getConfig(): KeyboardDisablerConfig {
    return { ...this.config }
  }

  private log(text: string): void {
    if (this.config.showSecurityLogs) console.info(`${LOG_PREFIX}${text}`)
    if (this.config.debugMode) console.info(DEBUG_CONFIG_LINE, this.getConfig())
  }

  /** The measures the configuration asks for; only reached outside debug mode. */
  private installMeasures(): void {
    const listen = <K extends keyof DocumentEventMap>(
      type: K,
      handler: (event: DocumentEventMap[K]) => void,
    ): void => {
      document.addEventListener(type, handler, true)
      this.removers.push(() => document.removeEventListener(type, handler, true))
    }
    const prevent = (event: Event): void => event.preventDefault()
    if (this.config.disableKeyboardShortcuts) {
      listen('keydown', (event) => {
        if (isBlockedShortcut(event)) prevent(event)
      })
    }
    if (this.config.disableScreenshot) {
      listen('keyup', (event) => {
        if (SCREENSHOT_KEYS.has(event.key)) prevent(event)
      })
    }
    if (this.config.disableContextMenu) listen('contextmenu', prevent)
    if (this.config.disableTextSelection) {
      listen('selectstart', prevent)
      listen('dragstart', prevent)
    }
  }
}

/** The one lockdown switch of this window. */
export const keyboardDisabler = KeyboardDisabler.getInstance()

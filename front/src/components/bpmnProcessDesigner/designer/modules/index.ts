// The console's own palette and context pad, replacing the library's.
import ConsoleContextPadProvider from './consoleContextPad'
import ConsolePaletteProvider from './consolePalette'

export const consolePaletteModule = {
  __init__: ['paletteProvider'],
  paletteProvider: ['type', ConsolePaletteProvider],
}

export const consoleContextPadModule = {
  __init__: ['contextPadProvider'],
  contextPadProvider: ['type', ConsoleContextPadProvider],
}

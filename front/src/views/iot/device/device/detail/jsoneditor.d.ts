// The part of jsoneditor's API the configuration editor uses (the package ships no types).
declare module 'jsoneditor' {
  export type JSONEditorMode = 'tree' | 'view' | 'form' | 'code' | 'text' | 'preview'

  export interface JSONEditorOptions {
    mode?: JSONEditorMode
    mainMenuBar?: boolean
    navigationBar?: boolean
    statusBar?: boolean
    onChangeText?: (jsonString: string) => void
  }

  export default class JSONEditor {
    constructor(container: HTMLElement, options?: JSONEditorOptions, json?: unknown)
    set(json: unknown): void
    getText(): string
    setMode(mode: JSONEditorMode): void
    destroy(): void
  }
}

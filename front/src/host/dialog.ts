// The system's save-file dialog.

import { invoke } from './core'
import { Operation } from './operations'
import { expectNullableString } from './reply'

export interface DialogFilter {
  name: string
  /** Extensions without the dot, e.g. ["zip"]. */
  extensions: string[]
}

export interface SaveDialogOptions {
  title?: string
  defaultPath?: string
  filters?: DialogFilter[]
}

/** The chosen path, or null when the user cancelled. */
export async function save(options: SaveDialogOptions = {}): Promise<string | null> {
  const command = Operation.dialog.save
  return expectNullableString(command, await invoke(command, { options }))
}

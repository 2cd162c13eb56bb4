// Opening files and addresses with the system's default programs. The host admits only
// addresses beginning mailto:, tel:, http:// or https:// to `openUrl`.

import { invoke } from './core'
import { Operation } from './operations'

export async function openPath(path: string): Promise<void> {
  await invoke(Operation.opener.openPath, { path })
}

export async function openUrl(url: string): Promise<void> {
  await invoke(Operation.opener.openUrl, { url })
}

/** Shows the item selected in the system's file manager. */
export async function revealItemInDir(path: string): Promise<void> {
  await invoke(Operation.opener.revealItemInDir, { path })
}

// Companion programs installed beside the host: <resource folder>\<appName>\<appName>.exe.

import { invoke } from './core'
import { RUN_SIDECAR } from './operations'
import { expectString } from './reply'

/** Runs the program and waits for it; resolves with its standard output. */
export async function runSidecar(appName: string): Promise<string> {
  return expectString(RUN_SIDECAR, await invoke(RUN_SIDECAR, { appName }))
}

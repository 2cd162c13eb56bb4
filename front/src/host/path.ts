// Folders the host resolves and path arithmetic done by the host, so that Windows-shaped paths
// ("D:\\KSWJ\\…") are handled the way the host maps them.

import { BaseDirectory } from './constants'
import { invoke } from './core'
import { Operation } from './operations'
import { expectString } from './reply'

export { BaseDirectory } from './constants'

export async function resolveDirectory(directory: BaseDirectory): Promise<string> {
  const command = Operation.path.resolveDirectory
  return expectString(command, await invoke(command, { directory }))
}

/** The installation's resource folder (companion programs live below it). */
export function resourceDir(): Promise<string> {
  return resolveDirectory(BaseDirectory.Resource)
}

export function appLocalDataDir(): Promise<string> {
  return resolveDirectory(BaseDirectory.AppLocalData)
}

export function desktopDir(): Promise<string> {
  return resolveDirectory(BaseDirectory.Desktop)
}

export async function join(...paths: string[]): Promise<string> {
  const command = Operation.path.join
  return expectString(command, await invoke(command, { paths }))
}

export async function normalize(path: string): Promise<string> {
  const command = Operation.path.normalize
  return expectString(command, await invoke(command, { path }))
}

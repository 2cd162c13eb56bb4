// The check that no program outside the server's whitelist runs before an exam step.

import { request } from '@/config/axios'
import { isRecord } from '@/utils/typeGuards'

import { openDialog } from '@/views/examPaper/workspace/auxWindows'

import { AppAllApi } from './agent'

/** Local-storage keys the `dialog` window shows. */
export const PROCESS_KEY = 'process'
export const PROCESS_NUMBER_KEY = 'processNumber'

/** Program-name prefixes the exam server allows. */
export function AppCloseWhitelistApi(): Promise<unknown> {
  return request.get({ url: '/exam/white/getAppWhiteList' })
}

/** An entry's program name: the text itself, else `message`, else `name`, else its JSON. */
export function programName(entry: unknown): string {
  if (typeof entry === 'string') return entry
  if (isRecord(entry)) {
    if (typeof entry.message === 'string' && entry.message !== '') return entry.message
    if (typeof entry.name === 'string' && entry.name !== '') return entry.name
  }
  return JSON.stringify(entry) ?? ''
}

/** Programs whose lower-cased name starts with no whitelist entry (a missing entry allows all). */
export function programsOutsideWhitelist(
  running: readonly unknown[],
  whitelist: readonly unknown[],
): string[] {
  const prefixes = whitelist.map((entry) => (typeof entry === 'string' ? entry.toLowerCase() : ''))
  return running
    .map(programName)
    .filter((name) => !prefixes.some((prefix) => name.toLowerCase().startsWith(prefix)))
}

/** The HTML list the `dialog` window shows, and the count. */
export function formatProcessList(names: unknown): { process: string; number: number } {
  if (!Array.isArray(names) || names.length === 0) return { process: '', number: 0 }
  const process = names
    .map((name, index) => `<span>${index + 1}、${String(name)}</span>`)
    .join('<br>')
  return { process, number: names.length }
}

/**
 * Stores the programs outside the whitelist for the `dialog` window and answers whether none
 * runs; when some do, the `dialog` window lists them (unless `openWindow` is false, for the
 * automatic submission, which has the agent stop them instead). A failed request rejects: no
 * decision, nothing stored, the caller's action must not run.
 */
export async function checkRunningPrograms(
  openWindow = true,
): Promise<{ clear: boolean; programs: string[] }> {
  const whitelist = await AppCloseWhitelistApi()
  const running = await AppAllApi()
  if (!Array.isArray(whitelist)) throw new Error('白名单不是列表')
  const programs = programsOutsideWhitelist(running, whitelist)
  const { process, number } = formatProcessList(programs)
  localStorage.setItem(PROCESS_KEY, process)
  localStorage.setItem(PROCESS_NUMBER_KEY, String(number))
  const clear = process === ''
  if (!clear && openWindow) openDialog()
  return { clear, programs }
}

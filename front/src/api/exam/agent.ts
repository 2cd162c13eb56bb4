// The local agent on this PC: starts programs, lists them, downloads and packs files. Its own
// HTTP instance: no server base, no token, no tenant header.

import axios from 'axios'

import { isRecord } from '@/utils/typeGuards'

export const AGENT_BASE_URL = 'http://127.0.0.1:48081'

export const agentClient = axios.create({ baseURL: AGENT_BASE_URL, withCredentials: false })

type QueryParam = readonly [string, string]

/** A query string with every value percent-encoded (Windows paths and URLs included). */
export function encodeQuery(params: readonly QueryParam[]): string {
  return params.map(([name, value]) => `${name}=${encodeURIComponent(value)}`).join('&')
}

function nonEmpty(params: ReadonlyArray<readonly [string, string | undefined]>): QueryParam[] {
  return params.filter((entry): entry is QueryParam => entry[1] !== undefined && entry[1] !== '')
}

function dataOf(reply: unknown): unknown {
  return isRecord(reply) ? reply.data : undefined
}

async function agentGet(path: string, query = ''): Promise<unknown> {
  const reply = await agentClient.get(query === '' ? path : `${path}?${query}`)
  return dataOf(reply.data)
}

async function agentPost(path: string, query: string): Promise<unknown> {
  const reply = await agentClient.post(`${path}?${query}`)
  return dataOf(reply.data)
}

/** Programs the agent knows how to start with a file. */
export type AgentProgram = 'Dev-C++' | 'WPS' | 'navicat' | 'edge' | 'Edge' | 'photoshop'

/**
 * Opens `file` in `path`'s program; `command` is kept for the pages' call shape and not sent.
 * Rejects when the agent cannot start it.
 */
export function AppControlApi(
  _command: string,
  file: string,
  path: AgentProgram,
  dbName?: string,
  filepath?: string,
): Promise<unknown> {
  return agentGet(
    '/start',
    encodeQuery(
      nonEmpty([
        ['file', file],
        ['path', path],
        ['dbName', dbName],
        ['filepath', filepath],
      ]),
    ),
  )
}

/** Environment check: JSON text of "program:True|False" entries. */
export function checkEnvironment(serverAddress: string, taskId: string): Promise<unknown> {
  return agentGet('/check', encodeQuery([['ip', serverAddress], ['taskId', taskId]]))
}

/** Running programs: the reply's `data` is JSON text of a list of names or records. */
export async function AppAllApi(): Promise<unknown[]> {
  const data = await agentGet('/allapps')
  if (typeof data !== 'string') throw new Error('本机服务返回的运行程序列表不是文本')
  const list: unknown = JSON.parse(data)
  if (!Array.isArray(list)) throw new Error('本机服务返回的运行程序列表不是数组')
  return list
}

export function stopApps(names: readonly string[]): Promise<unknown> {
  return agentGet('/stopallapps', encodeQuery(names.map((name): QueryParam => ['app', name.toLowerCase()])))
}

/** Starts the judging service from the installation's resource folder. */
export function openJudgement(resourceFolder: string, serverAddress: string): Promise<unknown> {
  return agentGet(
    '/openjudgement',
    encodeQuery([
      ['exepath', `${resourceFolder}\\judgement\\judgement.exe`],
      ['workingdirectory', `${resourceFolder}\\judgement`],
      ['type', '2'],
      ['ip', serverAddress],
    ]),
  )
}

export async function getIpv4Address(): Promise<string> {
  return String(await agentGet('/getipv4address'))
}

/** Downloads `url` into `folderPath`; the agent names it `fileName` + the URL's extension. */
export function downloadFiles(folderPath: string, url: string, fileName: string): Promise<unknown> {
  return agentPost(
    '/downloadfiles',
    encodeQuery([
      ['folderPath', folderPath],
      ['filesurl', url],
      ['filename', fileName],
    ]),
  )
}

/** Packs the workspace root; resolves with the archive's path (<root>.zip). */
export async function zipFiles(sourceDir: string): Promise<string> {
  return String(await agentPost('/zipfiles', encodeQuery([['sourceDir', sourceDir]])))
}

type AgentService = 'screen' | 'key'

/** Starts or stops the screen-capture or keyboard service; the agent's answer is not read. */
export async function switchAgentService(service: AgentService, on: boolean): Promise<void> {
  await fetch(`${AGENT_BASE_URL}/${service}/${on ? 'start' : 'stop'}`, { mode: 'no-cors' })
}

// Starts the exam-room doubles in this test process. The doubles are imported by path so that
// the front end's type check does not take in their sources; the shape used here is declared.

import { mkdtemp, rm } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'

export interface LoggedRequest {
  method: string
  path: string
  rawQuery: string
  headers: Record<string, string | string[] | undefined>
  body: Uint8Array
}

interface Double {
  url: string
  log: { all(): LoggedRequest[]; find(path: string, method?: string): LoggedRequest[]; clear(): void }
}

export interface ExamRoom {
  server: Double
  agent: Double & {
    started: Array<{ path: string; file?: string; dbName?: string; filepath?: string }>
    setRunningApps(apps: unknown[]): void
    running: unknown[]
  }
  judge: Double & { signal(channel: 'usb' | 'file', clear?: boolean): number }
  driveRoot: string
  judgePassword: string
  stop(): Promise<void>
}

const ENTRY = new URL('../../../../../examroom/src/index.ts', import.meta.url).pathname

export async function startRoom(
  judgePassword: string,
  allowedOrigins?: string[],
): Promise<ExamRoom> {
  const driveRoot = await mkdtemp(join(tmpdir(), 'kestrova-drives-'))
  const { startExamRoom } = (await import(/* @vite-ignore */ ENTRY)) as {
    startExamRoom(options: object): Promise<ExamRoom>
  }
  const room = await startExamRoom({
    driveRoot,
    judgePassword,
    ports: { server: 0, agent: 0, judge: 0 },
    ...(allowedOrigins ? { allowedOrigins } : {}),
  })
  return {
    ...room,
    stop: async () => {
      await room.stop()
      await rm(driveRoot, { recursive: true, force: true })
    },
  }
}

const ZIP_TOOLS = new URL('../../../../../examroom/src/shared/zip.ts', import.meta.url).pathname

/** The files of an archive the server stored: name inside the archive → text. */
export async function archiveFiles(file: string): Promise<Map<string, string>> {
  const { readFile } = await import('node:fs/promises')
  const { unzipBuffer } = (await import(/* @vite-ignore */ ZIP_TOOLS)) as {
    unzipBuffer(buffer: Buffer): Promise<Array<{ name: string; data: Buffer }>>
  }
  const entries = await unzipBuffer(await readFile(file))
  return new Map(entries.map((entry) => [entry.name, entry.data.toString('utf8')]))
}

/** The one request of `path` the double logged since the last clear. */
export function onlyRequest(double: Double, path: string): LoggedRequest {
  const found = double.log.find(path)
  if (found.length !== 1) throw new Error(`expected one request of ${path}, got ${found.length}`)
  return found[0]!
}

export function bodyText(entry: LoggedRequest): string {
  return new TextDecoder().decode(entry.body)
}

/** A local storage for the Node test environment. */
export class MemoryStorage implements Storage {
  private readonly items = new Map<string, string>()
  get length(): number {
    return this.items.size
  }
  clear(): void {
    this.items.clear()
  }
  getItem(key: string): string | null {
    return this.items.get(key) ?? null
  }
  key(index: number): string | null {
    return [...this.items.keys()][index] ?? null
  }
  removeItem(key: string): void {
    this.items.delete(key)
  }
  setItem(key: string, value: string): void {
    this.items.set(key, String(value))
  }
}

// The exam-room doubles in a child process, steered from a jsdom test: the page's globals
// (jsdom's URL, byte arrays …) would break the doubles if they shared the test's process.
import { fork } from 'node:child_process'
import type { ChildProcess } from 'node:child_process'
import { createRequire } from 'node:module'
import { dirname, join, resolve } from 'node:path'

// Under jsdom this module's address is served below "/@fs"; the file lies at the rest.
const HERE = dirname(new URL(import.meta.url).pathname.replace(/^\/@fs/, ''))
const EXAMROOM = resolve(HERE, '../../../../../../examroom')
const TSX_LOADER = join(EXAMROOM, 'node_modules/tsx/dist/esm/index.mjs')

interface Reply {
  id?: number
  ok?: boolean
  value?: unknown
  error?: string
  ready?: boolean
  urls?: Record<'server' | 'agent' | 'judge', string>
}

export interface ChildRoom {
  /**
   * A WebSocket for the page under test. The environment's own (undici's) raises its events with
   * the environment's Event, which jsdom has replaced; the doubles' client library raises its own.
   */
  WebSocket: typeof WebSocket
  urls: Record<'server' | 'agent' | 'judge', string>
  /** Calls `path` ("server.push", "judge.signal", "arrivals" …) on the room with `args`. */
  call<T = unknown>(path: string, ...args: unknown[]): Promise<T>
  stop(): Promise<void>
}

export async function startChildRoom(judgePassword: string, origins: string[]): Promise<ChildRoom> {
  const child: ChildProcess = fork(join(HERE, 'roomProcess.ts'), [judgePassword, origins.join(',')], {
    execArgv: ['--import', TSX_LOADER],
    stdio: ['ignore', 'ignore', 'inherit', 'ipc'],
  })
  const pending = new Map<number, { resolve(value: unknown): void; reject(error: Error): void }>()
  let nextId = 1
  const urls = await new Promise<ChildRoom['urls']>((resolveReady, rejectReady) => {
    child.once('exit', (code) => rejectReady(new Error(`exam room exited with ${code}`)))
    child.on('message', (reply: Reply) => {
      if (reply.ready === true && reply.urls) resolveReady(reply.urls)
      else if (reply.ready === false) rejectReady(new Error(reply.error))
      else if (reply.id !== undefined) {
        const waiter = pending.get(reply.id)
        pending.delete(reply.id)
        if (reply.ok) waiter?.resolve(reply.value)
        else waiter?.reject(new Error(reply.error))
      }
    })
  })
  function call<T>(path: string, ...args: unknown[]): Promise<T> {
    const id = nextId++
    return new Promise<T>((resolveCall, rejectCall) => {
      pending.set(id, { resolve: (value) => resolveCall(value as T), reject: rejectCall })
      child.send({ id, path, args })
    })
  }
  const roomRequire = createRequire(join(EXAMROOM, 'package.json'))
  return {
    WebSocket: roomRequire('ws') as typeof WebSocket,
    urls,
    call,
    async stop() {
      const exited = new Promise((done) => child.once('exit', done))
      await call('stop').catch(() => child.kill())
      await exited
    },
  }
}

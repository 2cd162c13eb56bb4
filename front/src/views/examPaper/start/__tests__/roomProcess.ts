// Runs the exam-room doubles in a child process for the jsdom tests (whose globals the doubles
// cannot share) and answers calls on them over the IPC channel. Started by `childExamRoom.ts`.
import { mkdtemp, rm } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'

interface Call {
  id: number
  path: string
  args: unknown[]
}
interface LogOwner {
  log: { add(entry: object): { method: string; path: string; upgrade?: boolean } }
}

const [judgePassword = '', origins = ''] = process.argv.slice(2)
const send = (message: object) => process.send?.(message)

async function main(): Promise<void> {
  const entry = new URL('../../../../../../examroom/src/index.ts', import.meta.url).href
  const { startExamRoom } = (await import(entry)) as {
    startExamRoom(options: object): Promise<Record<string, unknown> & { stop(): Promise<void> }>
  }
  const driveRoot = await mkdtemp(join(tmpdir(), 'kestrova-drives-'))
  const room = await startExamRoom({
    driveRoot,
    judgePassword,
    ports: { server: 0, agent: 0, judge: 0 },
    allowedOrigins: origins.split(',').filter((origin) => origin !== ''),
  })

  // Every request of the three doubles in arrival order: "<double> <METHOD|WS> <path>".
  const arrivals: string[] = []
  for (const name of ['server', 'agent', 'judge']) {
    const log = (room[name] as LogOwner).log
    const add = log.add.bind(log)
    log.add = (logged) => {
      const entry = add(logged)
      if (entry.method !== 'OPTIONS') arrivals.push(`${name} ${entry.upgrade ? 'WS' : entry.method} ${entry.path}`)
      return entry
    }
  }
  const local = {
    arrivals: () => [...arrivals],
    clearArrivals: () => {
      arrivals.length = 0
    },
    stop: async () => {
      await room.stop()
      await rm(driveRoot, { recursive: true, force: true })
      setImmediate(() => process.exit(0))
    },
  }

  process.on('message', (message: Call) => {
    void (async () => {
      try {
        const steps = message.path.split('.')
        const name = steps.pop()!
        const owner = steps.reduce<Record<string, unknown>>(
          (object, step) => object[step] as Record<string, unknown>,
          name in local && steps.length === 0 ? local : room,
        )
        const member = owner[name]
        const value =
          typeof member === 'function'
            ? await (member as (...args: unknown[]) => unknown).apply(owner, message.args)
            : member
        send({ id: message.id, ok: true, value: value === undefined ? null : JSON.parse(JSON.stringify(value)) })
      } catch (error) {
        send({ id: message.id, ok: false, error: error instanceof Error ? error.message : String(error) })
      }
    })()
  })
  send({
    ready: true,
    urls: Object.fromEntries(
      ['server', 'agent', 'judge'].map((name) => [name, (room[name] as { url: string }).url]),
    ),
  })
}

main().catch((error: unknown) => {
  send({ ready: false, error: String(error) })
  process.exit(1)
})

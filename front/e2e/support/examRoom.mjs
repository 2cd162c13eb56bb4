// The exam-room doubles (exam server, local agent, local judge) in this test process, on their
// fixed ports: the page addresses the agent and the judge at 127.0.0.1:48081 and :48082.
// The doubles are TypeScript; tsx loads them without registering itself for the whole process.

import { mkdtemp, rm } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { fileURLToPath, pathToFileURL } from 'node:url'

const EXAMROOM = fileURLToPath(new URL('../../../examroom/', import.meta.url))
const TSX_API = pathToFileURL(join(EXAMROOM, 'node_modules/tsx/dist/esm/api/index.mjs')).href

/** The judge password the test build's host shim hands the page (see hostSettings below). */
export const TEST_JUDGE_PASSWORD = 'kestrova-test'

let library

/** The exam room's library (`startExamRoom`, `mapDrivePath`, …), loaded once. */
export async function examRoomLibrary() {
  if (library === undefined) {
    const { tsImport } = await import(TSX_API)
    library = await tsImport(join(EXAMROOM, 'src/index.ts'), import.meta.url)
  }
  return library
}

/**
 * Starts the three doubles over a fresh drive root and storage folder, admitting the page's
 * origin `frontOrigin` (the static server's address); other `options` go to `startExamRoom`
 * (loginMode, runningApps, ports …). `stop()` also removes both folders.
 */
export async function startTestExamRoom({ frontOrigin, ...options }) {
  const { startExamRoom } = await examRoomLibrary()
  const driveRoot = await mkdtemp(join(tmpdir(), 'kestrova-drives-'))
  const storageDir = await mkdtemp(join(tmpdir(), 'kestrova-uploads-'))
  const room = await startExamRoom({
    driveRoot,
    storageDir,
    judgePassword: TEST_JUDGE_PASSWORD,
    allowedOrigins: [new URL(frontOrigin).origin, 'app://localhost'],
    ...options,
  })
  return {
    ...room,
    storageDir,
    /** Installation settings for the host shim, so the page's judge client authenticates. */
    hostSettings: { judgePassword: room.judgePassword, driveRoot },
    async stop() {
      await room.stop()
      await rm(driveRoot, { recursive: true, force: true })
      await rm(storageDir, { recursive: true, force: true })
    },
  }
}

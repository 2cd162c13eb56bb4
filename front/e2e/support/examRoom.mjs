// The exam-room doubles (exam server, local agent, local judge) in this test process, on their
// fixed ports: the page addresses the agent and the judge at 127.0.0.1:48081 and :48082. Loading
// and starting them is the system tests' harness; this adds what a page in a plain browser needs.

import { examRoomLibrary, startExamRoom } from '../../../e2e/harness/exam-room.mjs'

export { examRoomLibrary }

/**
 * Starts the three doubles over a fresh drive root and storage folder, admitting the page's
 * origin `frontOrigin` (the static server's address); other `options` go to `startExamRoom`
 * (loginMode, runningApps, ports …). `stop()` also removes both folders.
 */
export async function startTestExamRoom({ frontOrigin, ...options }) {
  const started = await startExamRoom({
    allowedOrigins: [new URL(frontOrigin).origin, 'app://localhost'],
    ...options,
  })
  return {
    ...started.room,
    storageDir: started.storageDir,
    /** Installation settings for the host shim, so the page's judge client authenticates. */
    hostSettings: started.settings,
    stop: started.stop,
  }
}

// The exam-room doubles (exam server, local agent, local judge) in the test process, on their
// fixed ports, sharing a drive root with the host under test. The doubles are TypeScript: tsx
// (from examroom/node_modules; `make test-examroom` installs it) loads them without registering
// itself for the whole process.

import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const EXAMROOM = fileURLToPath(new URL('../../examroom/', import.meta.url));
const TSX_API = pathToFileURL(join(EXAMROOM, 'node_modules/tsx/dist/esm/api/index.mjs')).href;

/** The judge's Basic-auth password the host's installation settings carry in these tests. */
export const TEST_JUDGE_PASSWORD = 'kestrova-system-test';

let library;

/** The exam room's library (`startExamRoom`, `mapDrivePath`, …), loaded once. */
export async function examRoomLibrary() {
  if (library === undefined) {
    const { tsImport } = await import(TSX_API);
    library = await tsImport(join(EXAMROOM, 'src/index.ts'), import.meta.url);
  }
  return library;
}

/**
 * Starts the doubles over a fresh drive root and upload folder; `options` go to `startExamRoom`.
 * `settings` are the installation settings the host needs to share them (judge password, drive
 * root); `stop()` also removes both folders.
 */
export async function startExamRoom(options = {}) {
  const { startExamRoom: start } = await examRoomLibrary();
  const driveRoot = await mkdtemp(join(tmpdir(), 'kestrova-drives-'));
  const storageDir = await mkdtemp(join(tmpdir(), 'kestrova-uploads-'));
  const removeFolders = () =>
    Promise.all([driveRoot, storageDir].map((folder) => rm(folder, { recursive: true, force: true })));
  let room;
  try {
    room = await start({ driveRoot, storageDir, judgePassword: TEST_JUDGE_PASSWORD, ...options });
  } catch (error) {
    // A caller may retry while another suite holds the fixed ports: leave no folders behind.
    await removeFolders();
    throw error;
  }
  return {
    room,
    driveRoot,
    storageDir,
    settings: { judgePassword: room.judgePassword, driveRoot },
    async stop() {
      await room.stop();
      await removeFolders();
    },
  };
}

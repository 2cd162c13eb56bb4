// The installation's settings file beside the host executable, and a stand-in
// for the program that opens addresses and paths, so that tests see what would
// have been opened and nothing is launched for real.

import { chmod, mkdir, readdir, readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';

export const SETTINGS_FILE_NAME = 'kestrova.settings.json';

/** Writes `settings` (keys as in the file, e.g. driveRoot, openerCommand) beside the executable. */
export async function writeInstallationSettings(installFolder, settings) {
  const file = join(installFolder.dir, SETTINGS_FILE_NAME);
  await writeFile(file, `${JSON.stringify(settings, null, 2)}\n`);
  return file;
}

/**
 * Creates in `folder` a program that records each start: its arguments, exactly,
 * one file per start. Returns { command, recordings() } where `recordings()`
 * lists the argument lists of every start so far (in no particular order).
 */
export async function createOpenerRecorder(folder) {
  const records = join(folder, 'opened');
  await mkdir(records, { recursive: true });
  const command = join(folder, 'record-opener.sh');
  // NUL-separated, so any argument (spaces, new lines) comes back unchanged;
  // written under a temporary name so that a reader never sees half a record.
  const script = [
    '#!/bin/sh',
    `records='${records.replace(/'/g, "'\\''")}'`,
    'printf \'%s\\0\' "$@" > "$records/.start.$$"',
    'mv "$records/.start.$$" "$records/start.$$"',
    '',
  ].join('\n');
  await writeFile(command, script);
  await chmod(command, 0o755);
  return {
    command,
    async recordings() {
      const names = (await readdir(records)).filter((name) => name.startsWith('start.'));
      const lists = await Promise.all(names.map((name) => readFile(join(records, name), 'utf8')));
      return lists.map((text) => text.split('\0').slice(0, -1));
    },
  };
}

// Runs a command-line tool to its end and hands back what it printed.

import { execFile } from 'node:child_process';

/**
 * Runs `command` with `args`; resolves with { code, stdout, stderr } whatever the
 * exit status. Rejects only when the tool cannot be started at all.
 */
export function runTool(command, args = [], options = {}) {
  return new Promise((resolve, reject) => {
    execFile(command, args, { encoding: 'utf8', maxBuffer: 16 * 1024 * 1024, ...options }, (error, stdout, stderr) => {
      if (error && typeof error.code !== 'number') {
        reject(new Error(`cannot run ${command}: ${error.message}`));
        return;
      }
      resolve({ code: error ? error.code : 0, stdout, stderr });
    });
  });
}

/** Like runTool, but throws with the tool's own error text unless it exits with 0. */
export async function runToolOk(command, args = [], options = {}) {
  const result = await runTool(command, args, options);
  if (result.code !== 0) {
    throw new Error(`${command} ${args.join(' ')} exited with ${result.code}: ${result.stderr.trim()}`);
  }
  return result.stdout;
}

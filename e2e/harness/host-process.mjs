// The host started as a plain program, the way a user starts it: captures what
// it prints, finds its window and makes sure that it and its web-engine
// helper processes are gone when a test is over.

import { spawn } from 'node:child_process';
import { descendantsOf, ensureGone, isRunning } from './processes.mjs';
import { managedWindowsOfPid } from './x11.mjs';
import { WaitAborted, waitFor, withDeadline } from './wait.mjs';

/**
 * Starts `executable` with `args` in the environment of `profile` (plus `env`).
 * The working folder is `cwd`, else the profile's folder.
 */
export async function startHost({ executable, args = [], profile, env = {}, cwd }) {
  const child = spawn(executable, args, {
    cwd: cwd ?? profile.root,
    env: profile.environment(env),
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  await new Promise((resolve, reject) => {
    child.once('spawn', resolve);
    child.once('error', (error) => reject(new Error(`cannot start ${executable}: ${error.message}`)));
  });
  return new HostProcess(child);
}

export class HostProcess {
  constructor(child) {
    this.child = child;
    this.pid = child.pid;
    this.exitStatus = null;
    this.stdoutChunks = [];
    this.stderrChunks = [];
    child.stdout.on('data', (chunk) => this.stdoutChunks.push(chunk));
    child.stderr.on('data', (chunk) => this.stderrChunks.push(chunk));
    // 'close' comes after both pipes are drained, so the output is complete.
    this.closed = new Promise((resolve) => {
      child.once('close', (code, signal) => {
        this.exitStatus = { code, signal };
        resolve(this.exitStatus);
      });
    });
  }

  get stdout() {
    return Buffer.concat(this.stdoutChunks).toString('utf8');
  }

  get stderr() {
    return Buffer.concat(this.stderrChunks).toString('utf8');
  }

  get hasExited() {
    return this.exitStatus !== null;
  }

  /** Waits until the program has ended on its own; resolves with { code, signal }. */
  waitForExit(deadlineMs = 30_000) {
    return withDeadline(`the host (pid ${this.pid}) to exit`, this.closed, deadlineMs);
  }

  /** Waits for the window manager to manage a window of this process, and returns its id. */
  waitForWindow() {
    return waitFor(`a window of the host (pid ${this.pid})`, async () => {
      if (this.hasExited) {
        // A copy that finds another one running hands over and ends with 0.
        const hint = this.exitStatus.code === 0 ? ' (is another copy of the host running for this user?)' : '';
        throw new WaitAborted(`the host exited ${JSON.stringify(this.exitStatus)}${hint}; stderr: ${this.stderr}`);
      }
      const windows = await managedWindowsOfPid(this.pid);
      return windows.length > 0 ? windows[0] : null;
    });
  }

  /** Waits until the program prints at least `text` on standard output. */
  waitForStdout(text) {
    return waitFor(`the host to print ${JSON.stringify(text)}`, () => this.stdout.includes(text));
  }

  /**
   * Ends the program (SIGTERM) if it still runs, and makes sure that its helper
   * processes end with it.
   */
  async stop() {
    if (this.hasExited) {
      return;
    }
    const helpers = await descendantsOf(this.pid);
    if (await isRunning(this.pid)) {
      this.child.kill('SIGTERM');
    }
    await this.waitForExit(15_000);
    await ensureGone(helpers, `helper processes of the host (pid ${this.pid})`);
  }
}

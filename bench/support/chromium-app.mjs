// Debian's chromium started as an app window (--app=<address>), read through the DevTools
// protocol: the first contentful paint of a page and the process tree to weigh.

import { spawn } from 'node:child_process';
import { readFile, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { HostProcess } from '../../e2e/harness/host-process.mjs';
import { waitFor, withDeadline } from '../../e2e/harness/wait.mjs';
import { FIRST_CONTENTFUL_PAINT_BODY } from './paint-timing.mjs';

const WebSocket = createRequire(new URL('../../e2e/package.json', import.meta.url))('ws');

export const CHROMIUM = process.env.KESTROVA_BENCH_CHROMIUM ?? 'chromium';

// Quiet, offline and without first-run pages, as an installed app would run. The sandbox needs
// an unprivileged user; the benchmark may run as root.
const FLAGS = [
  '--no-first-run',
  '--no-default-browser-check',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--password-store=basic',
  '--remote-debugging-port=0',
  ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
];

function chromiumArgs(profile, address, { fullscreen }) {
  return [...FLAGS, `--user-data-dir=${join(profile.root, 'chromium')}`, ...(fullscreen ? ['--start-fullscreen'] : []), `--app=${address}`];
}

/** Sends DevTools protocol commands over one WebSocket. */
class DevToolsConnection {
  static async open(url) {
    const socket = new WebSocket(url, { perMessageDeflate: false });
    await new Promise((resolve, reject) => {
      socket.once('open', resolve);
      socket.once('error', reject);
    });
    return new DevToolsConnection(socket);
  }

  constructor(socket) {
    this.socket = socket;
    this.nextId = 1;
    this.pending = new Map();
    socket.on('message', (data) => {
      const message = JSON.parse(data.toString('utf8'));
      const waiting = this.pending.get(message.id);
      if (!waiting) return;
      this.pending.delete(message.id);
      if (message.error) waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
      else waiting.resolve(message.result);
    });
  }

  send(method, params = {}) {
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.socket.send(JSON.stringify({ id, method, params }));
    });
  }

  close() {
    this.socket.close();
  }
}

/**
 * Starts chromium with an app window on `address` in `profile`. `startedAt` is the wall-clock
 * time in milliseconds taken just before the process was created.
 */
export async function startChromiumApp({ profile, address, fullscreen = true }) {
  const args = chromiumArgs(profile, address, { fullscreen });
  // The port file of an earlier run would name a port that is closed now.
  const portFile = join(profile.root, 'chromium', 'DevToolsActivePort');
  await rm(portFile, { force: true });
  const startedAt = performance.timeOrigin + performance.now();
  const child = spawn(CHROMIUM, args, { cwd: profile.root, env: profile.environment(), stdio: ['ignore', 'pipe', 'pipe'] });
  await new Promise((resolve, reject) => {
    child.once('spawn', resolve);
    child.once('error', (error) => reject(new Error(`cannot start ${CHROMIUM}: ${error.message}`)));
  });
  const program = new HostProcess(child);
  const port = await waitFor('chromium to open its DevTools port', async () => {
    if (program.hasExited) throw new Error(`chromium ended ${JSON.stringify(program.exitStatus)}: ${program.stderr.slice(-2000)}`);
    return Number((await readFile(portFile, 'utf8')).split('\n')[0]) || null;
  }, { intervalMs: 50 });
  return new ChromiumApp({ program, port, profile, startedAt });
}

class ChromiumApp {
  constructor({ program, port, profile, startedAt }) {
    this.program = program;
    this.port = port;
    this.profile = profile;
    this.startedAt = startedAt;
  }

  async pageTargets() {
    const response = await fetch(`http://127.0.0.1:${this.port}/json/list`);
    return (await response.json()).filter((target) => target.type === 'page');
  }

  /** Waits until chromium shows `count` pages, and returns their DevTools targets. */
  waitForPages(count) {
    return waitFor(`${count} chromium page(s)`, async () => {
      const pages = await this.pageTargets();
      return pages.length >= count ? pages : null;
    }, { intervalMs: 50 });
  }

  /**
   * Evaluates `expression` (which may give a promise) in the page of `target` until it yields a
   * value other than null/false. An evaluation that reaches the window before its page commits
   * dies with the empty document and is asked again in the page.
   */
  async evaluateUntil(target, what, expression) {
    const connection = await DevToolsConnection.open(target.webSocketDebuggerUrl);
    try {
      const attempts = waitFor(what, async () => {
        const { result, exceptionDetails } = await connection.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
        if (exceptionDetails) throw new Error(`${what}: ${exceptionDetails.text}`);
        return result.value;
      }, { intervalMs: 20 });
      // A promise that never settles (a page that never paints) must not hang the benchmark.
      return await withDeadline(what, attempts, 60_000);
    } finally {
      connection.close();
    }
  }

  /** The first contentful paint of the page of `target`: { uri, at, sinceNavigation }. */
  async firstContentfulPaint(target) {
    const [at, sinceNavigation] = await this.evaluateUntil(target, `the first contentful paint of ${target.url} in chromium`,
      `(async () => {${FIRST_CONTENTFUL_PAINT_BODY}})()`);
    return { uri: target.url, at, sinceNavigation };
  }

  /** Waits until the page of `target` has loaded (its load event has passed). */
  waitForLoad(target) {
    return this.evaluateUntil(target, `${target.url} to load in chromium`,
      `location.protocol.startsWith('http') && document.readyState === 'complete'`);
  }

  /** Opens one more app window on `address`: a second start hands it to this browser. */
  async openAppWindow(address) {
    const child = spawn(CHROMIUM, chromiumArgs(this.profile, address, { fullscreen: false }), {
      cwd: this.profile.root,
      env: this.profile.environment(),
      stdio: 'ignore',
    });
    const [code] = await withDeadline(`chromium to hand ${address} over`, new Promise((resolve, reject) => {
      child.once('exit', (...status) => resolve(status));
      child.once('error', reject);
    }), 60_000);
    if (code !== 0) throw new Error(`chromium refused to open ${address} (exit ${code})`);
  }

  stop() {
    return this.program.stop();
  }
}

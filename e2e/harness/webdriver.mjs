// A small W3C WebDriver client for WebKitWebDriver, over fetch.

import { spawn } from 'node:child_process';
import { freePort } from './free-port.mjs';
import { ensureGone, descendantsOf } from './processes.mjs';
import { WaitAborted, waitFor, withDeadline } from './wait.mjs';

const ELEMENT_KEY = 'element-6066-11e4-a52e-4f735466cecf';

/** A failure reported by the driver; `message` carries the driver's own text. */
export class WebDriverError extends Error {
  constructor(method, path, status, body) {
    const value = body?.value ?? {};
    super(`${method} ${path} → ${status} ${value.error ?? ''}: ${value.message ?? JSON.stringify(body)}`);
    this.name = 'WebDriverError';
    this.status = status;
    this.error = value.error;
    this.driverMessage = value.message;
  }
}

async function request(baseUrl, method, path, body) {
  const response = await fetch(`${baseUrl}${path}`, {
    method,
    headers: body === undefined ? {} : { 'content-type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const text = await response.text();
  let parsed;
  try {
    parsed = text === '' ? {} : JSON.parse(text);
  } catch {
    parsed = { value: { error: 'unparsable reply', message: text } };
  }
  if (!response.ok) {
    throw new WebDriverError(method, path, response.status, parsed);
  }
  return parsed.value;
}

/**
 * Starts WebKitWebDriver on a free loopback port. `env` is the driver's whole
 * environment, which it hands on to the browser it launches.
 */
export async function startWebDriver({ env = process.env, executable = 'WebKitWebDriver' } = {}) {
  const port = await freePort();
  const child = spawn(executable, [`--port=${port}`], { env, stdio: ['ignore', 'pipe', 'pipe'] });
  const driver = new WebDriver(child, `http://127.0.0.1:${port}`);
  const started = new Promise((resolve, reject) => {
    child.once('spawn', resolve);
    child.once('error', (error) => reject(new Error(`cannot start ${executable}: ${error.message}`)));
  });
  await started;
  try {
    await waitFor('WebKitWebDriver to accept requests', async () => {
      if (driver.exitStatus !== null) {
        throw new WaitAborted(`WebKitWebDriver exited (${driver.exitStatus}): ${driver.output}`);
      }
      const status = await request(driver.url, 'GET', '/status');
      return status?.ready === true;
    });
  } catch (error) {
    await driver.stop();
    throw error;
  }
  return driver;
}

export class WebDriver {
  constructor(child, url) {
    this.child = child;
    this.url = url;
    this.exitStatus = null;
    this.chunks = [];
    child.stdout.on('data', (chunk) => this.chunks.push(chunk));
    child.stderr.on('data', (chunk) => this.chunks.push(chunk));
    this.exited = new Promise((resolve) => {
      child.once('exit', (code, signal) => {
        this.exitStatus = signal ?? code;
        resolve(this.exitStatus);
      });
    });
  }

  get pid() {
    return this.child.pid;
  }

  /** Everything the driver printed so far (for error messages). */
  get output() {
    return Buffer.concat(this.chunks).toString('utf8');
  }

  /** Opens a session; `capabilities` is the W3C capabilities object. */
  async newSession(capabilities) {
    const value = await request(this.url, 'POST', '/session', { capabilities });
    return new WebDriverSession(this.url, value.sessionId, value.capabilities, this);
  }

  /** Ends the driver and whatever it still runs. */
  async stop() {
    const left = await descendantsOf(this.pid);
    if (this.exitStatus === null) {
      this.child.kill('SIGTERM');
      await withDeadline('WebKitWebDriver to exit', this.exited, 15_000);
    }
    await ensureGone(left, 'processes started by WebKitWebDriver');
  }
}

/** Builds the body of a script that calls `fn` with `args` and reports how its promise settled. */
function settledScript(fn) {
  return `const done = arguments[arguments.length - 1];
const args = Array.prototype.slice.call(arguments, 0, arguments.length - 1);
Promise.resolve()
  .then(() => (${fn})(...args))
  .then(
    (value) => done({ status: 'fulfilled', value: value === undefined ? null : value }),
    (reason) => done({
      status: 'rejected',
      reason: typeof reason === 'string' ? reason
        : { notText: true, name: reason && reason.name, message: reason && reason.message, value: String(reason) },
    }),
  );`;
}

export class WebDriverSession {
  constructor(baseUrl, id, capabilities, driver = null) {
    this.baseUrl = baseUrl;
    this.id = id;
    this.capabilities = capabilities;
    this.driver = driver;
  }

  /** The last `count` lines the driver and its browser printed, for a failure report. */
  printedTail(count = 40) {
    if (!this.driver) return [];
    return this.driver.output.trimEnd().split('\n').slice(-count);
  }

  command(method, path, body) {
    return request(this.baseUrl, method, `/session/${this.id}${path}`, body);
  }

  navigate(url) {
    return this.command('POST', '/url', { url });
  }

  /**
   * Navigates and waits until the window shows a new document at the address asked for (same
   * origin and path) and it has loaded. The driver's own wait can end on a document that a page
   * replaced while booting, or before a busy machine committed the new one; and the old document
   * may have the same path. So the old document is marked first, and only an unmarked one counts.
   */
  async open(url) {
    const wanted = new URL(url);
    const mark = `open-${Date.now()}-${Math.random()}`;
    await this.executeScript((value) => { window.__e2eOpenMark = value; }, mark);
    await this.navigate(url);
    return waitFor(`a new document at ${url}`, async () => {
      const { href, ready, marked } = await this.executeScript(() => ({
        href: location.href, ready: document.readyState, marked: window.__e2eOpenMark ?? null,
      }));
      const shown = new URL(href);
      const fresh = marked !== mark;
      return fresh && shown.origin === wanted.origin && shown.pathname === wanted.pathname && ready === 'complete' ? href : false;
    });
  }

  currentUrl() {
    return this.command('GET', '/url');
  }

  title() {
    return this.command('GET', '/title');
  }

  setTimeouts(timeouts) {
    return this.command('POST', '/timeouts', timeouts);
  }

  /** Runs `script` (a function or a function body) synchronously in the page and returns its result. */
  executeScript(script, ...args) {
    const body = typeof script === 'function' ? `return (${script}).apply(null, arguments);` : script;
    return this.command('POST', '/execute/sync', { script: body, args });
  }

  /** Runs a function body that receives a callback as its last argument and returns what it passed. */
  executeAsyncScript(body, ...args) {
    return this.command('POST', '/execute/async', { script: body, args });
  }

  /**
   * Calls the (possibly async) function `fn` in the page and reports how it settled:
   * { status: 'fulfilled', value } or { status: 'rejected', reason }, where a reason
   * that is not a text is described as { notText: true, name, message, value }.
   */
  evaluate(fn, ...args) {
    return this.executeAsyncScript(settledScript(fn), ...args);
  }

  windowHandle() {
    return this.command('GET', '/window');
  }

  windowHandles() {
    return this.command('GET', '/window/handles');
  }

  switchToWindow(handle) {
    return this.command('POST', '/window', { handle });
  }

  newWindow(type = 'window') {
    return this.command('POST', '/window/new', { type });
  }

  closeWindow() {
    return this.command('DELETE', '/window');
  }

  async findElement(cssSelector) {
    const value = await this.command('POST', '/element', { using: 'css selector', value: cssSelector });
    return value[ELEMENT_KEY];
  }

  /** A PNG image of the current window's viewport. */
  async screenshot() {
    return Buffer.from(await this.command('GET', '/screenshot'), 'base64');
  }

  delete() {
    return request(this.baseUrl, 'DELETE', `/session/${this.id}`);
  }
}

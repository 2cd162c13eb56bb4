// A WebDriver session whose browser is the host itself, started by
// WebKitWebDriver with --automation from an installation folder and with a
// profile of its own. `close()` returns only when that host and its helper
// processes are gone, so the next session can never meet it.

import { realpath } from 'node:fs/promises';
import { descendantsOf, environmentOf, ensureGone, executableOf, childrenOf } from './processes.mjs';
import { notePageCrashes } from './page-crash.mjs';
import { startWebDriver } from './webdriver.mjs';
import { waitFor } from './wait.mjs';

/** The name under which the host introduces itself to an automation session. */
export const HOST_BROWSER_NAME = 'kestrova';

/** The capabilities that make WebKitWebDriver start `executable` as its browser. */
export function hostCapabilities(executable) {
  return {
    alwaysMatch: {
      browserName: HOST_BROWSER_NAME,
      'webkitgtk:browserOptions': { binary: executable, args: ['--automation'] },
    },
  };
}

async function findHost(driverPid, executable) {
  const wanted = await realpath(executable);
  return waitFor('the host started by WebKitWebDriver', async () => {
    for (const pid of await childrenOf(driverPid)) {
      if ((await executableOf(pid)) === wanted) {
        return pid;
      }
    }
    return null;
  });
}

async function checkProfileReached(hostPid, profile) {
  const environment = await environmentOf(hostPid);
  const missing = Object.entries(profile.env).filter(([name, value]) => environment[name] !== value);
  if (missing.length > 0) {
    throw new Error(`the host did not get the test profile: ${missing.map(([name]) => `${name}=${environment[name]}`).join(', ')}`);
  }
}

/**
 * Starts WebKitWebDriver in the environment of `profile`, opens a session on
 * the host in `installFolder`, and returns { driver, session, hostPid, close }.
 */
export async function startHostSession({ installFolder, profile }) {
  const driver = await startWebDriver({ env: profile.environment() });
  let session;
  try {
    session = await driver.newSession(hostCapabilities(installFolder.executable));
  } catch (error) {
    await driver.stop();
    throw new Error(`cannot open a session on the host: ${error.message}\n${driver.output}`);
  }
  let hostPid;
  try {
    hostPid = await findHost(driver.pid, installFolder.executable);
    await checkProfileReached(hostPid, profile);
  } catch (error) {
    await session.delete().catch(() => {});
    await driver.stop();
    throw error;
  }

  let closing = null;
  let killed = false;
  async function end() {
    const processes = [hostPid, ...(await descendantsOf(hostPid))];
    let deleteError = null;
    try {
      await session.delete();
    } catch (error) {
      // A killed host takes its session with it: the driver's refusal to end it is expected.
      if (!(killed && error?.name === 'WebDriverError')) deleteError = error;
    }
    try {
      await ensureGone(processes, `the host (pid ${hostPid}) and its helpers after the session ended`);
    } finally {
      // Noted first: a driver that will not stop must not hide a crash from the runner.
      await notePageCrashes(driver.output);
      await driver.stop();
    }
    if (deleteError) {
      throw deleteError;
    }
  }
  const handle = {
    driver,
    session,
    hostPid,
    /** Ends the session and returns once the host and its helpers are gone; later calls share the first. */
    close() {
      closing ??= end();
      return closing;
    },
    /** Ends the host as a power cut would (SIGKILL, nothing saved on the way out), then closes. */
    kill() {
      killed = true;
      process.kill(hostPid, 'SIGKILL');
      return handle.close();
    },
  };
  return handle;
}

// A page process that ends without the host asking leaves a blank window; the host says so on
// its standard error, naming the window, so that a crash in WebKit or its graphics driver is
// told apart from a fault of the page.

import assert from 'node:assert/strict';
import { basename } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { startAutomatedHost } from '../harness/automated-host.mjs';
import { pageCrashes } from '../harness/page-crash.mjs';
import { descendantsOf, executableOf, isRunning } from '../harness/processes.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { waitFor } from '../harness/wait.mjs';

async function pageProcessesOf(hostPid) {
  const found = [];
  for (const pid of await descendantsOf(hostPid)) {
    if (basename((await executableOf(pid)) ?? '') === 'WebKitWebProcess') found.push(pid);
  }
  return found;
}

describe('a page process that ends on its own', () => {
  const teardown = createTeardown();
  let hostSession;

  before(async () => {
    ({ hostSession } = await startAutomatedHost(teardown));
    await hostSession.session.open('app://localhost/login');
  });
  after(() => teardown.run());

  test('is reported on standard error with the window it showed; the host keeps running', async () => {
    const output = () => hostSession.driver.output;
    assert.deepEqual(pageCrashes(output()), []);
    const [page] = await waitFor('the page process of the main window', async () => {
      const pids = await pageProcessesOf(hostSession.hostPid);
      return pids.length === 1 ? pids : null;
    });
    // Killed from outside, as a crash ends it.
    process.kill(page, 'SIGKILL');
    const crashes = await waitFor('the host to report the crash', () => {
      const seen = pageCrashes(output());
      return seen.length > 0 ? seen : null;
    });
    assert.deepEqual(crashes, [{ label: 'login', why: 'crashed' }]);
    assert.equal(await isRunning(hostSession.hostPid), true);
    await hostSession.kill();
  });
});

// A start whose application context cannot be created ends with status 101
// and one line on standard error, before any window exists.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { hostBinary } from '../harness/config.mjs';
import { ensureWindowManager } from '../harness/display.mjs';
import { startHost } from '../harness/host-process.mjs';
import { createProfile } from '../harness/profile.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { watchManagedWindows } from '../harness/window-watch.mjs';
import * as x11 from '../harness/x11.mjs';

describe('application context failure', () => {
  const teardown = createTeardown();
  let profile;

  before(async () => {
    const windowManager = await ensureWindowManager();
    teardown.add(() => windowManager.stop());
    profile = await createProfile();
    teardown.add(() => profile.remove());
  });

  after(() => teardown.run());

  test('ends with 101, one line on standard error, nothing on standard output and no window', async () => {
    const watch = await watchManagedWindows();
    const host = await startHost({ executable: hostBinary(), profile, env: { KESTROVA_TEST_FAIL_CONTEXT: '1' } });
    let status;
    try {
      status = await host.waitForExit(15_000);
    } finally {
      await host.stop();
    }
    const appeared = await watch.finish();

    assert.deepEqual(status, { code: 101, signal: null });
    assert.equal(host.stdout, '');
    assert.match(host.stderr, /^[^\n]+\n$/, `standard error: ${JSON.stringify(host.stderr)}`);
    assert.deepEqual(appeared.map(x11.hexId), []);
  });
});

// The host's own command run_sidecar, called from the page the way the front
// end calls it, with fake companion programs in a temporary installation folder.

import assert from 'node:assert/strict';
import { readdir, realpath, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { ensureWindowManager } from '../harness/display.mjs';
import { startHostSession } from '../harness/host-session.mjs';
import { createInstallFolder } from '../harness/install-folder.mjs';
import { createProfile } from '../harness/profile.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { waitFor } from '../harness/wait.mjs';

const ORIGIN = 'app://localhost';
const INVALID_APP_NAME = 'Invalid appName: must be a single plain name, not a path';
const MISSING_APP_NAME = 'invalid args `appName` for command `run_sidecar`: expected a text value';

/** Quoted the way the host quotes paths in its messages: backslashes and quotes escaped. */
function quotedPath(path) {
  return `"${path.replace(/\\/g, '\\\\').replace(/"/g, '\\"')}"`;
}

const companions = {
  'echo-text': "#!/bin/sh\nprintf 'first line\\nsecond line\\r\\n\\ttabbed – Grüße 你好\\n\\nlast'\n",
  'invalid-utf8': "#!/bin/sh\nprintf 'A\\377B\\344\\275C\\300\\257D'\n",
  'fails-with-stderr': "#!/bin/sh\necho 'written before failing'\necho 'disk is full' >&2\necho 'second line \\377' >&2\nexit 1\n",
  'fails-quietly': "#!/bin/sh\necho 'only standard output'\nexit 1\n",
  'where-am-i': '#!/bin/sh\npwd -P\n',
  'reads-relative': '#!/bin/sh\ncat ./beside.txt\n',
  'quo"te': "#!/bin/sh\nprintf 'quoted name ran'\n",
  // Blocks until the test opens the gate, so that two copies are known to run at once.
  gate: [
    '#!/bin/sh',
    'touch "started.$$"',
    'i=0',
    'while [ ! -e gate-open ]; do',
    '  i=$((i + 1))',
    '  if [ "$i" -gt 1200 ]; then echo "the gate never opened" >&2; exit 3; fi',
    '  sleep 0.05',
    'done',
    'echo "passed $$"',
    '',
  ].join('\n'),
};

describe('run_sidecar', () => {
  const teardown = createTeardown();
  let installFolder;
  let session;

  /** Calls run_sidecar (or `command`) from the page; resolves with how the call settled. */
  function invoke(args, command = 'run_sidecar') {
    return session.evaluate((name, value) => window.__KESTROVA__.invoke(name, value), command, args);
  }

  before(async () => {
    const windowManager = await ensureWindowManager();
    teardown.add(() => windowManager.stop());
    const profile = await createProfile();
    teardown.add(() => profile.remove());
    installFolder = await createInstallFolder();
    teardown.add(() => installFolder.remove());
    for (const [name, source] of Object.entries(companions)) {
      await installFolder.addCompanion(name, source);
    }
    await writeFile(join(installFolder.folderOf('reads-relative'), 'beside.txt'), 'found beside the program\n');
    await installFolder.addFolder('folder-only');
    await installFolder.addCompanion('not-executable', '#!/bin/sh\necho never\n', { mode: 0o644 });
    const hostSession = await startHostSession({ installFolder, profile });
    teardown.add(() => hostSession.close());
    // Lets blocked companions end even when a test failed half-way.
    teardown.add(() => writeFile(join(installFolder.folderOf('gate'), 'gate-open'), ''));
    session = hostSession.session;
    await session.open(`${ORIGIN}/login`);
  });

  after(() => teardown.run());

  test('answers with the program’s standard output, unchanged', async () => {
    assert.deepEqual(await invoke({ appName: 'echo-text' }), {
      status: 'fulfilled',
      value: 'first line\nsecond line\r\n\ttabbed – Grüße 你好\n\nlast',
    });
  });

  test('replaces each invalid UTF-8 sequence by U+FFFD', async () => {
    // \377: a byte that never occurs; \344\275: a sequence cut short; \300\257: an overlong form.
    assert.deepEqual(await invoke({ appName: 'invalid-utf8' }), {
      status: 'fulfilled',
      value: 'A\uFFFDB\uFFFDC\uFFFD\uFFFDD',
    });
  });

  test('a program that fails is answered with its standard error', async () => {
    assert.deepEqual(await invoke({ appName: 'fails-with-stderr' }), {
      status: 'rejected',
      reason: 'disk is full\nsecond line \uFFFD\n',
    });
  });

  test('a program that fails without writing to standard error is answered with an empty text', async () => {
    assert.deepEqual(await invoke({ appName: 'fails-quietly' }), { status: 'rejected', reason: '' });
  });

  test('the program runs in its own folder', async () => {
    const folder = await realpath(installFolder.folderOf('where-am-i'));
    assert.deepEqual(await invoke({ appName: 'where-am-i' }), { status: 'fulfilled', value: `${folder}\n` });
    assert.deepEqual(await invoke({ appName: 'reads-relative' }), { status: 'fulfilled', value: 'found beside the program\n' });
  });

  test('names that are plain names but need quoting in paths are run', async () => {
    assert.deepEqual(await invoke({ appName: 'quo"te' }), { status: 'fulfilled', value: 'quoted name ran' });
  });

  describe('programs that cannot be run', () => {
    const missing = [
      { appName: 'folder-only', why: 'a folder without its program' },
      { appName: 'nothing-here', why: 'no folder at all' },
      { appName: 'Echo-text', why: 'a name that differs in letter case' },
      { appName: 'say "hi"', why: 'a name with quotes' },
    ];
    for (const { appName, why } of missing) {
      test(`${why}: "Executable not found" with the quoted path`, async () => {
        const path = join(installFolder.dir, appName, `${appName}.exe`);
        assert.deepEqual(await invoke({ appName }), { status: 'rejected', reason: `Executable not found: ${quotedPath(path)}` });
      });
    }

    test('a program file that may not be executed: "Failed to execute" with the system’s reason', async () => {
      const answer = await invoke({ appName: 'not-executable' });
      assert.equal(answer.status, 'rejected');
      assert.match(answer.reason, /^Failed to execute: \S/);
    });
  });

  describe('refused arguments', () => {
    for (const appName of ['../x', 'a/b', '.', '..', '', '/bin/sh', 'echo-text/../echo-text']) {
      test(`appName ${JSON.stringify(appName)} is refused`, async () => {
        assert.deepEqual(await invoke({ appName }), { status: 'rejected', reason: INVALID_APP_NAME });
      });
    }

    const notText = [
      { args: {}, what: 'missing' },
      { args: { appName: 42 }, what: 'a number' },
      { args: { appName: null }, what: 'null' },
      { args: { appname: 'echo-text' }, what: 'misspelt' },
    ];
    for (const { args, what } of notText) {
      test(`appName ${what} is refused with the argument error`, async () => {
        assert.deepEqual(await invoke(args), { status: 'rejected', reason: MISSING_APP_NAME });
      });
    }

    test('a command name in other letter case is not found', async () => {
      assert.deepEqual(await invoke({ appName: 'echo-text' }, 'Run_sidecar'), {
        status: 'rejected',
        reason: 'Command Run_sidecar not found',
      });
    });
  });

  test('two long calls run at the same time while the page stays responsive', async () => {
    const gateFolder = installFolder.folderOf('gate');
    await session.executeScript(() => {
      const call = () => {
        const record = { startedAt: performance.now() };
        record.done = window.__KESTROVA__.invoke('run_sidecar', { appName: 'gate' }).then(
          (value) => Object.assign(record, { endedAt: performance.now(), value }),
          (reason) => Object.assign(record, { endedAt: performance.now(), reason: String(reason) }),
        );
        return record;
      };
      window.__gateCalls = [call(), call()];
    });

    // Both programs have started and neither can end until the gate opens.
    const started = await waitFor('both gate programs to start', async () => {
      const marks = (await readdir(gateFolder)).filter((name) => name.startsWith('started.'));
      return marks.length === 2 ? marks : false;
    });

    const quick = await session.executeScript(() => ({
      at: performance.now(),
      settled: window.__gateCalls.filter((record) => record.endedAt !== undefined).length,
    }));
    assert.equal(quick.settled, 0, 'neither call was answered while its program was blocked');

    await writeFile(join(gateFolder, 'gate-open'), '');
    const records = await session.executeAsyncScript(`
      const done = arguments[arguments.length - 1];
      Promise.all(window.__gateCalls.map((record) => record.done)).then((all) =>
        done(all.map(({ startedAt, endedAt, value, reason }) => ({ startedAt, endedAt, value, reason }))));`);

    const pids = started.map((name) => name.slice('started.'.length)).sort();
    assert.deepEqual(records.map((record) => record.value).sort(), pids.map((pid) => `passed ${pid}\n`));
    const firstEnd = Math.min(...records.map((record) => record.endedAt));
    assert.ok(records.every((record) => record.startedAt < firstEnd), 'both calls began before either ended');
    assert.ok(quick.at < firstEnd, 'the quick script ran before either long call ended');
  });
});

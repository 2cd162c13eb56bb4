// Files and the opener, called from the `login` page as the exam pages call
// them: Windows-shaped drive paths land under the installation's drive root,
// file contents travel as raw bytes, and the opener starts the configured
// program (here a recorder) only for admitted addresses.

import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { mkdtemp, readdir, readFile, rm, stat } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { startAutomatedHost } from '../harness/automated-host.mjs';
import { invoke, invokeOk } from '../harness/bridge-calls.mjs';
import { createOpenerRecorder, writeInstallationSettings } from '../harness/installation-settings.mjs';
import { createTeardown } from '../harness/teardown.mjs';
import { waitFor } from '../harness/wait.mjs';

const WORKSPACE = 'D:\\KSWJ\\e2e-工作区';
const MEGABYTE = 1024 * 1024;

/** Where the host keeps a Windows path "D:\a\b" below the drive root. */
function onDisk(driveRoot, windowsPath) {
  const [drive, ...names] = windowsPath.split('\\');
  return join(driveRoot, drive.replace(':', ''), ...names);
}

function sha256(bytes) {
  return createHash('sha256').update(bytes).digest('hex');
}

/**
 * In the page: makes `size` pseudo-random bytes from `seed`, writes them to
 * `path`, reads them back and reports the SHA-256 of both and whether every
 * byte came back. Every byte value occurs, NUL and invalid UTF-8 included.
 */
function writeAndReadBack(path, size, seed) {
  const hex = async (bytes) =>
    [...new Uint8Array(await crypto.subtle.digest('SHA-256', bytes))].map((b) => b.toString(16).padStart(2, '0')).join('');
  const bytes = new Uint8Array(size);
  let state = seed >>> 0 || 1;
  for (let i = 0; i < size; i += 1) {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    state >>>= 0;
    bytes[i] = state & 0xff;
  }
  return window.__KESTROVA__.invoke('fs|write_file', { path, options: {} }, bytes)
    .then(() => window.__KESTROVA__.invoke('fs|read_file', { path, options: {} }))
    .then(async (back) => ({
      isBytes: back instanceof Uint8Array,
      length: back.length,
      identical: back.length === bytes.length && back.every((value, index) => value === bytes[index]),
      written: await hex(bytes),
      read: await hex(back),
    }));
}

describe('files and the opener from the login page', () => {
  const teardown = createTeardown();
  let session;
  let driveRoot;
  let recorder;

  before(async () => {
    const scratch = await mkdtemp(join(tmpdir(), 'kestrova-drives-'));
    teardown.add(() => rm(scratch, { recursive: true, force: true }));
    driveRoot = join(scratch, 'drives');
    recorder = await createOpenerRecorder(scratch);
    ({ session } = await startAutomatedHost(teardown, {
      prepare: (installFolder) =>
        writeInstallationSettings(installFolder, { driveRoot, openerCommand: recorder.command }),
    }));
    await session.open('app://localhost/login');
  });

  after(() => teardown.run());

  describe('a workspace folder on drive D:', () => {
    const folder = `${WORKSPACE}\\试题 1\\素材`;
    const files = [
      { name: '答案 ü №1.bin', size: 4096, seed: 7 },
      { name: 'große Datei.dat', size: 3 * MEGABYTE + 17, seed: 99 },
    ];

    test('making the folder recursively creates it below the drive root', async () => {
      assert.deepEqual(await invoke(session, 'fs|mkdir', { path: folder, options: { recursive: true } }), {
        status: 'fulfilled',
        value: null,
      });
      assert.ok((await stat(onDisk(driveRoot, folder))).isDirectory());
      assert.deepEqual(await invoke(session, 'fs|exists', { path: folder, options: {} }), { status: 'fulfilled', value: true });
    });

    for (const { name, size, seed } of files) {
      test(`${size} bytes written to "${name}" read back identical, in the page and on disk`, async () => {
        const path = `${folder}\\${name}`;
        const answer = await session.evaluate(writeAndReadBack, path, size, seed);
        assert.equal(answer.status, 'fulfilled', JSON.stringify(answer.reason));
        const { isBytes, length, identical, written, read } = answer.value;
        assert.deepEqual({ isBytes, length, identical }, { isBytes: true, length: size, identical: true });
        assert.equal(read, written);
        const disk = await readFile(onDisk(driveRoot, path));
        assert.equal(disk.length, size);
        assert.equal(sha256(disk), written);
      });
    }

    test('listing the folder names every entry with its kind', async () => {
      await invokeOk(session, 'fs|mkdir', { path: `${folder}\\空文件夹`, options: {} });
      const listed = await invokeOk(session, 'fs|read_dir', { path: folder, options: {} });
      const byName = (a, b) => (a.name < b.name ? -1 : 1);
      assert.deepEqual(listed.sort(byName), [
        ...files.map(({ name }) => ({ name, isDirectory: false, isFile: true, isSymlink: false })),
        { name: '空文件夹', isDirectory: true, isFile: false, isSymlink: false },
      ].sort(byName));
      assert.deepEqual((await readdir(onDisk(driveRoot, folder))).sort(), listed.map(({ name }) => name).sort());
    });

    test('removing the workspace recursively removes the whole tree', async () => {
      assert.deepEqual(await invoke(session, 'fs|remove', { path: WORKSPACE, options: { recursive: true } }), {
        status: 'fulfilled',
        value: null,
      });
      await assert.rejects(stat(onDisk(driveRoot, WORKSPACE)), { code: 'ENOENT' });
      assert.deepEqual(await invoke(session, 'fs|exists', { path: folder, options: {} }), { status: 'fulfilled', value: false });
    });
  });

  test('removing a path that does not exist fails with the system’s reason', async () => {
    const missing = `${WORKSPACE}\\没有这个文件.txt`;
    const answer = await invoke(session, 'fs|remove', { path: missing, options: {} });
    assert.equal(answer.status, 'rejected');
    assert.equal(typeof answer.reason, 'string');
    assert.ok(answer.reason.includes('No such file or directory'), answer.reason);
    assert.ok(answer.reason.includes(missing), `the text names the path as given: ${answer.reason}`);
  });

  test('a drive path that climbs above its drive is refused and creates nothing', async () => {
    const answer = await invoke(session, 'fs|mkdir', { path: 'D:\\KSWJ\\..\\..\\escaped', options: { recursive: true } });
    assert.equal(answer.status, 'rejected');
    assert.match(answer.reason, /^cannot map path /);
    const left = await readdir(driveRoot).catch(() => []);
    assert.ok(!left.includes('escaped'), `drive root holds: ${left}`);
    await assert.rejects(stat(join(driveRoot, '..', 'escaped')), { code: 'ENOENT' });
  });

  describe('the opener', () => {
    const admitted = 'https://exam.example.test/成绩?id=1&mode=full#top';

    test('addresses of other schemes, and HTTPS in capitals, are refused and open nothing', async () => {
      for (const url of ['ftp://files.example.test/paper.zip', 'file:///etc/passwd', 'HTTPS://exam.example.test/']) {
        assert.deepEqual(await invoke(session, 'opener|open_url', { url }), {
          status: 'rejected',
          reason: `forbidden address: ${url}`,
        });
      }
      // The program runs detached: an admitted call afterwards marks the point by
      // which any wrongly started opener would have recorded its start as well.
      assert.deepEqual(await invoke(session, 'opener|open_url', { url: admitted }), { status: 'fulfilled', value: null });
      const recorded = await waitFor('the opener to record the https address', async () => {
        const all = await recorder.recordings();
        return all.length > 0 ? all : null;
      });
      assert.deepEqual(recorded, [[admitted]]);
    });

    test('a file on drive D: is handed to the opener as its path below the drive root', async () => {
      const document = `${WORKSPACE}\\报告.docx`;
      await invokeOk(session, 'fs|mkdir', { path: WORKSPACE, options: { recursive: true } });
      await session.evaluate((path) => window.__KESTROVA__.invoke('fs|write_file', { path, options: {} }, new Uint8Array([80, 75, 3, 4])), document);
      assert.deepEqual(await invoke(session, 'opener|open_path', { path: document, options: {} }), { status: 'fulfilled', value: null });
      const expected = onDisk(driveRoot, document);
      await waitFor('the opener to record the document', async () =>
        (await recorder.recordings()).some((args) => args.length === 1 && args[0] === expected));
    });
  });
});

// Vite's manifest of the front end the store was built from. The store has no manifest (it would
// be embedded too), so the front end is built once more with one into a scratch folder, and that
// build must give exactly the store's file names: content hashes make a stale store show.

import { spawn } from 'node:child_process';
import { mkdtemp, readFile, readdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';

const FRONT_ROOT = fileURLToPath(new URL('../../front/', import.meta.url));

async function filesUnder(root, dir = root) {
  const found = [];
  for (const entry of await readdir(dir, { withFileTypes: true })) {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) found.push(...(await filesUnder(root, path)));
    else found.push(`/${relative(root, path)}`);
  }
  return found;
}

function viteBuild(outDir) {
  return new Promise((resolve, reject) => {
    const child = spawn('npx', ['vite', 'build', '--outDir', outDir, '--emptyOutDir', '--manifest', '--logLevel', 'error'], {
      cwd: FRONT_ROOT,
      stdio: ['ignore', 'ignore', 'inherit'],
    });
    child.on('error', reject);
    child.on('exit', (code) => (code === 0 ? resolve() : reject(new Error(`vite build exited ${code}`))));
  });
}

/**
 * The manifest for the store whose keys are `storeKeys`: read from $KESTROVA_FRONT_MANIFEST when
 * set (a manifest kept from the very build the store was made of), else built afresh and checked.
 */
export async function manifestForStore(storeKeys) {
  if (process.env.KESTROVA_FRONT_MANIFEST) {
    return JSON.parse(await readFile(process.env.KESTROVA_FRONT_MANIFEST, 'utf8'));
  }
  const outDir = await mkdtemp(join(tmpdir(), 'kestrova-manifest-'));
  try {
    await viteBuild(outDir);
    const manifestKey = '/.vite/manifest.json';
    const built = (await filesUnder(outDir)).filter((key) => key !== manifestKey).sort();
    const stored = [...storeKeys].sort();
    const differ = built.filter((key) => !storeKeys.has(key)).concat(stored.filter((key) => !built.includes(key)));
    if (differ.length > 0) {
      throw new Error(`the executable's store is not the build of the current front-end sources (rebuild the host); differing files: ${differ.slice(0, 8).join(', ')}`);
    }
    return JSON.parse(await readFile(join(outDir, manifestKey), 'utf8'));
  } finally {
    await rm(outDir, { recursive: true, force: true });
  }
}

// Finds files of the front end's build output, so that tests can compare what
// the host serves with the bytes it was built from without naming hashed files.

import { readdir, readFile } from 'node:fs/promises';
import { join, relative, sep } from 'node:path';
import { frontDist } from './config.mjs';

async function listFiles(folder) {
  const entries = await readdir(folder, { withFileTypes: true });
  const files = await Promise.all(entries.map((entry) => {
    const path = join(folder, entry.name);
    return entry.isDirectory() ? listFiles(path) : [path];
  }));
  return files.flat();
}

/** Every file of the build as its address path: "/index.html", "/assets/...". */
export async function distPaths(dist = frontDist()) {
  return (await listFiles(dist)).map((file) => `/${relative(dist, file).split(sep).join('/')}`).sort();
}

/** The first address path whose file name ends in `suffix`; throws when there is none. */
export async function distPathEndingWith(suffix, dist = frontDist()) {
  const found = (await distPaths(dist)).find((path) => path.endsWith(suffix));
  if (!found) {
    throw new Error(`the front-end build at ${dist} has no file ending in ${suffix}`);
  }
  return found;
}

/** The bytes of the file at an address path ("/favicon.ico"). */
export function distBytes(path, dist = frontDist()) {
  return readFile(join(dist, ...path.split('/').filter(Boolean)));
}

/**
 * The main script module and the style sheet that the entry page loads. The entry page fetches
 * the main module through its preload link `entry-script` and starts it from an inline script.
 */
export async function entryAssets(dist = frontDist()) {
  const html = await readFile(join(dist, 'index.html'), 'utf8');
  const script = html.match(/<link[^>]*id="entry-script"[^>]*>/)?.[0].match(/href="([^"]+)"/)?.[1];
  const stylesheet = html.match(/<link[^>]*rel="stylesheet"[^>]*href="([^"]+)"/)?.[1];
  if (!script || !stylesheet) {
    throw new Error('the entry page names no module script or no style sheet');
  }
  return { script, stylesheet };
}

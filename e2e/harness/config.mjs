// Where the system tests find what they test.

import { existsSync } from 'node:fs';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

/** The host executable under test, from $KESTROVA_HOST. */
export function hostBinary() {
  const configured = process.env.KESTROVA_HOST;
  if (!configured) {
    throw new Error('KESTROVA_HOST is not set: point it at the built host executable (scripts/run-system-tests.sh does)');
  }
  const path = resolve(configured);
  if (!existsSync(path)) {
    throw new Error(`KESTROVA_HOST names no file: ${path}`);
  }
  return path;
}

/** The front end's build output that the host embeds ($KESTROVA_FRONT_DIST, else front/dist of this repository). */
export function frontDist() {
  const path = process.env.KESTROVA_FRONT_DIST
    ? resolve(process.env.KESTROVA_FRONT_DIST)
    : fileURLToPath(new URL('../../front/dist/', import.meta.url));
  if (!existsSync(resolve(path, 'index.html'))) {
    throw new Error(`no front-end build at ${path} (run: cd front && npm run build)`);
  }
  return path;
}

// A throw-away user profile: HOME and the XDG folders in a temporary folder, so
// that the host's web storage and caches never touch the real user's and one
// test's state cannot leak into the next. A profile can serve several host
// runs in a row, which is how persistence is tested.

import { mkdtemp, mkdir, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export async function createProfile(prefix = 'kestrova-profile-') {
  const root = await mkdtemp(join(tmpdir(), prefix));
  const folders = {
    HOME: join(root, 'home'),
    XDG_DATA_HOME: join(root, 'data'),
    XDG_CACHE_HOME: join(root, 'cache'),
    XDG_CONFIG_HOME: join(root, 'config'),
  };
  await Promise.all(Object.values(folders).map((folder) => mkdir(folder, { recursive: true })));
  return {
    root,
    /** Variables to lay over the environment of the host (or of the driver that starts it). */
    env: folders,
    /** The environment of this process with the profile's folders in place. */
    environment(extra = {}) {
      return { ...process.env, ...folders, ...extra };
    },
    /** Where the host keeps data for the application identifier `identifier`. */
    dataFolder(identifier) {
      return join(folders.XDG_DATA_HOME, identifier);
    },
    remove: () => rm(root, { recursive: true, force: true }),
  };
}

// The usual start of a suite that drives the real host through WebDriver: a
// window manager, a fresh profile, an install folder (prepared by the suite
// before the host starts) and the session; every step is undone by `teardown`.

import { ensureWindowManager } from './display.mjs';
import { startHostSession } from './host-session.mjs';
import { createInstallFolder } from './install-folder.mjs';
import { createProfile } from './profile.mjs';

/**
 * @param {{ add(step: () => unknown): void }} teardown
 * @param {{ prepare?: (installFolder: object) => Promise<void> }} [options]
 * @returns {Promise<{ session, driver, hostPid, hostSession, profile, installFolder }>}
 */
export async function startAutomatedHost(teardown, { prepare } = {}) {
  const windowManager = await ensureWindowManager();
  teardown.add(() => windowManager.stop());
  const profile = await createProfile();
  teardown.add(() => profile.remove());
  const installFolder = await createInstallFolder();
  teardown.add(() => installFolder.remove());
  if (prepare) await prepare(installFolder);
  const hostSession = await startHostSession({ installFolder, profile });
  teardown.add(() => hostSession.close());
  return {
    session: hostSession.session,
    driver: hostSession.driver,
    hostPid: hostSession.hostPid,
    hostSession,
    profile,
    installFolder,
  };
}

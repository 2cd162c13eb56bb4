// A temporary installation folder: a copy of the host executable with fake
// companion programs beside it, laid out as <folder>/<name>/<name>.exe.

import { chmod, copyFile, mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';
import { hostBinary } from './config.mjs';

export async function createInstallFolder(sourceExecutable = hostBinary()) {
  const dir = await mkdtemp(join(tmpdir(), 'kestrova-install-'));
  const executable = join(dir, basename(sourceExecutable));
  await copyFile(sourceExecutable, executable);
  await chmod(executable, 0o755);

  const folderOf = (name) => join(dir, name);
  return {
    dir,
    executable,
    folderOf,
    /**
     * Writes a companion program `<name>/<name>.exe` from `source` (a script with
     * a shebang line, or any bytes) and makes it executable (or gives it `mode`).
     * Returns its folder.
     */
    async addCompanion(name, source, { mode = 0o755 } = {}) {
      const folder = folderOf(name);
      await mkdir(folder, { recursive: true });
      const file = join(folder, `${name}.exe`);
      await writeFile(file, source);
      await chmod(file, mode);
      return folder;
    },
    /** Creates `<name>/` with nothing in it. */
    async addFolder(name) {
      const folder = folderOf(name);
      await mkdir(folder, { recursive: true });
      return folder;
    },
    remove: () => rm(dir, { recursive: true, force: true }),
  };
}

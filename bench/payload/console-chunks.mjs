// Which built files belong to the admin console alone, from Vite's build manifest: everything
// the console's frame (src/layout/…), the console's view registry (src/router/consoleViews.ts)
// and the pages it loads need, less what any other page or the entry also loads (shared code
// such as Vue itself is not the console's).

const CONSOLE_VIEWS = 'src/router/consoleViews.ts';

/** The manifest keys where the console starts: its frame, its view registry and its pages. */
function consoleRoots(manifest) {
  const pages = manifest[CONSOLE_VIEWS]?.dynamicImports ?? [];
  return new Set([...Object.keys(manifest).filter((key) => key.startsWith('src/layout/')), CONSOLE_VIEWS, ...pages]);
}

/** Every file (script, style sheet, asset) the chunk `key` needs, its static imports included. */
function filesOf(manifest, key, files = new Set(), seen = new Set()) {
  if (seen.has(key)) return files;
  seen.add(key);
  const chunk = manifest[key];
  if (!chunk) throw new Error(`the manifest names ${key} but has no entry for it`);
  files.add(chunk.file);
  for (const file of [...(chunk.css ?? []), ...(chunk.assets ?? [])]) files.add(file);
  for (const imported of chunk.imports ?? []) filesOf(manifest, imported, files, seen);
  return files;
}

/** Loadable roots: the entry page and every chunk that is loaded on demand. */
function roots(manifest) {
  return Object.entries(manifest).filter(([, chunk]) => chunk.isEntry || chunk.isDynamicEntry).map(([key]) => key);
}

/** The files (as store keys, "/assets/…") that only the console's frame loads. */
export function consoleOnlyFiles(manifest) {
  const console = consoleRoots(manifest);
  const consoleFiles = new Set();
  const otherFiles = new Set();
  for (const key of roots(manifest)) {
    filesOf(manifest, key, console.has(key) ? consoleFiles : otherFiles);
  }
  return [...consoleFiles].filter((file) => !otherFiles.has(file)).map((file) => `/${file}`).sort();
}

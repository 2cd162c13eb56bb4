// Build step of the console's icons: the icon service is unreachable where the client runs, so
// the icon data travel with the front end, one lazily loaded chunk per icon set.
//
// The sets that people pick icons from (and that menus stored on the server therefore name) are
// bundled whole. Of the other sets only the icons that the front end's own source names are
// bundled: those sets are large (tens of megabytes together) and only code names their icons.
import { readdirSync, readFileSync } from 'node:fs'
import { createRequire } from 'node:module'
import { join } from 'node:path'

import type { Plugin } from 'vite'

import type { IconSetData } from '../src/components/Icon/src/iconSetSubset'
import { subsetOf } from '../src/components/Icon/src/iconSetSubset'

/** What the runtime imports: one loader per bundled set. */
export const ICON_SETS_MODULE = 'virtual:offline-icon-sets'
const SET_MODULE_PREFIX = 'virtual:offline-icon-set/'
const RESOLVED_MARK = '\0'

/** Sets offered by the icon picker: every icon of them may be stored in a menu. */
export const WHOLE_SETS: readonly string[] = ['ep', 'fa', 'fa-solid']
/** Sets that only code names; only the named icons are bundled. */
export const NAMED_SETS: readonly string[] = [
  'bi',
  'carbon',
  'fluent',
  'ion',
  'material-symbols',
  'mdi',
  'ph',
  'system-uicons',
  'tabler',
  'tdesign',
]

const SOURCE_FILE = /\.(vue|ts|tsx|js|mjs)$/

function sourceFiles(dir: string): string[] {
  const found: string[] = []
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const path = join(dir, entry.name)
    if (entry.isDirectory()) found.push(...sourceFiles(path))
    else if (SOURCE_FILE.test(entry.name)) found.push(path)
  }
  return found
}

function escapeForPattern(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')
}

/** Icon names of one set that appear in the source as "<prefix>:<name>". */
export function namesInSource(sources: readonly string[], prefix: string): Set<string> {
  const pattern = new RegExp(`(?<![\\w-])${escapeForPattern(prefix)}:([a-z0-9]+(?:-[a-z0-9]+)*)`, 'g')
  const names = new Set<string>()
  for (const text of sources) {
    for (const match of text.matchAll(pattern)) names.add(match[1] as string)
  }
  return names
}

function loadersModule(): string {
  const entries = [...WHOLE_SETS, ...NAMED_SETS].map(
    (prefix) =>
      `  ${JSON.stringify(prefix)}: () => import(${JSON.stringify(SET_MODULE_PREFIX + prefix)}).then((m) => m.default),`,
  )
  return `export const iconSetLoaders = {\n${entries.join('\n')}\n}\n`
}

/** Vite plugin serving the bundled icon sets as virtual modules. */
export function offlineIconSets(sourceRoot: string): Plugin {
  const require = createRequire(import.meta.url)
  const readSet = (prefix: string): IconSetData =>
    JSON.parse(
      readFileSync(require.resolve(`@iconify-json/${prefix}/icons.json`), 'utf8'),
    ) as IconSetData

  const setModule = (prefix: string): string => {
    const whole = readSet(prefix)
    let data = whole
    if (!WHOLE_SETS.includes(prefix)) {
      const sources = sourceFiles(sourceRoot).map((file) => readFileSync(file, 'utf8'))
      data = subsetOf(whole, namesInSource(sources, prefix))
    }
    // JSON.parse of a string literal loads faster than the same data as an object literal.
    return `export default JSON.parse(${JSON.stringify(JSON.stringify(data))})\n`
  }

  return {
    name: 'kestrova-offline-icon-sets',
    resolveId(id) {
      if (id === ICON_SETS_MODULE || id.startsWith(SET_MODULE_PREFIX)) return RESOLVED_MARK + id
      return undefined
    },
    load(id) {
      if (!id.startsWith(RESOLVED_MARK)) return undefined
      const name = id.slice(RESOLVED_MARK.length)
      if (name === ICON_SETS_MODULE) return loadersModule()
      if (!name.startsWith(SET_MODULE_PREFIX)) return undefined
      const prefix = name.slice(SET_MODULE_PREFIX.length)
      if (!WHOLE_SETS.includes(prefix) && !NAMED_SETS.includes(prefix)) {
        this.error(`Icon set "${prefix}" is not bundled`)
      }
      return setModule(prefix)
    },
  }
}

// Build step: every Element Plus icon becomes a module of its own. The icon package is one
// module, and a module is never split between chunks, so every icon that any page (the console
// included) names would otherwise sit in the chunk of the first page that loads: the entry.
import { readFileSync } from 'node:fs'
import { createRequire } from 'node:module'

import type { Plugin } from 'vite'

const PACKAGE = '@element-plus/icons-vue'
const ICON_MODULE_PREFIX = 'virtual:element-plus-icon/'
const RESOLVED_MARK = '\0'

/** `import { A, B as C } from '@element-plus/icons-vue'` (value imports only, as emitted). */
const NAMED_IMPORT = /import\s*\{([^}]*)\}\s*from\s*(["'])@element-plus\/icons-vue\2;?/g

/**
 * The package's bundle, one section per icon: a "// src/components/<file>.vue" comment, the
 * section's imports from vue, and `var …, <file>_default = _sfc_mainN;`. The closing export list
 * names each icon's variable. Gives the source of one module per exported icon name.
 */
export function splitIconBundle(bundle: string): Map<string, string> {
  const exportStart = bundle.lastIndexOf('\nexport {')
  if (exportStart < 0) throw new Error(`${PACKAGE}: no export list in its bundle`)
  const sections = new Map<string, string>()
  for (const section of bundle.slice(0, exportStart).split(/\n(?=\/\/ src\/components\/)/).slice(1)) {
    const variable = /(\w+_default) = _sfc_main\d*;\s*$/.exec(section)?.[1]
    if (!variable) throw new Error(`${PACKAGE}: a section without its icon variable`)
    sections.set(variable, section)
  }
  const modules = new Map<string, string>()
  for (const [, variable, name] of bundle.slice(exportStart).matchAll(/(\w+) as (\w+)/g)) {
    const section = sections.get(variable as string)
    if (!section) throw new Error(`${PACKAGE}: the icon ${name} has no section`)
    modules.set(name as string, `${section}\nexport default ${variable};\n`)
  }
  return modules
}

/** Rewrites named imports of the package into one default import per icon. */
export function importIconsOneByOne(code: string): string {
  return code.replace(NAMED_IMPORT, (_statement, list: string) =>
    list
      .split(',')
      .map((item) => item.trim())
      .filter((item) => item !== '')
      .map((item) => {
        const [imported, local = imported] = item.split(/\s+as\s+/)
        return `import ${local} from "${ICON_MODULE_PREFIX}${imported}";`
      })
      .join('\n'),
  )
}

export function elementPlusIconModules(): Plugin {
  let modules: Map<string, string> | undefined
  const iconModules = (): Map<string, string> => {
    modules ??= splitIconBundle(
      readFileSync(createRequire(import.meta.url).resolve(`${PACKAGE}/dist/index.js`), 'utf8'),
    )
    return modules
  }
  return {
    name: 'kestrova-element-plus-icon-modules',
    apply: 'build',
    enforce: 'post',
    resolveId(id) {
      return id.startsWith(ICON_MODULE_PREFIX) ? RESOLVED_MARK + id : undefined
    },
    load(id) {
      if (!id.startsWith(RESOLVED_MARK + ICON_MODULE_PREFIX)) return undefined
      const name = id.slice(RESOLVED_MARK.length + ICON_MODULE_PREFIX.length)
      const source = iconModules().get(name)
      if (source === undefined) throw new Error(`${PACKAGE} has no icon ${name}`)
      return source
    },
    transform(code) {
      if (!code.includes(PACKAGE)) return undefined
      const rewritten = importIconsOneByOne(code)
      return rewritten === code ? undefined : { code: rewritten, map: null }
    },
  }
}

// Edits of a library file at build time. Each edit must match exactly once, so that a library
// update that changes the file stops the build instead of silently loading the old way.
import type { Plugin } from 'vite'

export type Edit = readonly [from: string, to: string]

export function applyEdits(code: string, edits: readonly Edit[], file: string): string {
  return edits.reduce((edited, [from, to]) => {
    const count = edited.split(from).length - 1
    if (count !== 1) throw new Error(`${file}: expected "${from}" once, found ${count} times`)
    return edited.replace(from, to)
  }, code)
}

/** A build-only plugin that applies `edits` to the module whose id matches `module`. */
export function libraryEditPlugin(name: string, module: RegExp, edit: (code: string) => string): Plugin {
  return {
    name,
    apply: 'build',
    transform(code, id) {
      if (!module.test(id)) return undefined
      return { code: edit(code), map: null }
    },
  }
}

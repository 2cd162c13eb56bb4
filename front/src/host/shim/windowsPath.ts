// Paths as the pages write them: Windows-shaped ("D:\\KSWJ\\u", "d:/KSWJ/u") or POSIX-shaped
// ("/tmp/x"), absolute or relative. Drive letters compare without case; names keep their case.

export interface ParsedPath {
  /** "D:" for a drive, "" for a path that starts at "/" or "\\"; undefined when relative. */
  readonly root: string | undefined
  readonly names: readonly string[]
  /** The separator the path is written with, kept when it is shown again. */
  readonly separator: '\\' | '/'
}

const DRIVE = /^([A-Za-z]):/

/**
 * Splits a path into its root and names. "." names are dropped; ".." removes the name before it
 * (never climbing above the root) unless `keepParentSteps` is set.
 */
export function parsePath(text: string, keepParentSteps = false): ParsedPath {
  let rest = text
  let root: string | undefined
  const drive = DRIVE.exec(rest)
  if (drive) {
    root = `${drive[1]!.toUpperCase()}:`
    rest = rest.slice(2)
  } else if (rest.startsWith('/') || rest.startsWith('\\')) {
    root = ''
  }
  const separator = drive !== null || text.includes('\\') ? '\\' : '/'
  const names: string[] = []
  for (const name of rest.split(/[\\/]+/)) {
    if (name === '' || name === '.') continue
    if (name === '..' && !keepParentSteps) {
      if (names.length > 0 && names[names.length - 1] !== '..') names.pop()
      else if (root === undefined) names.push(name)
      continue
    }
    names.push(name)
  }
  return { root, names, separator }
}

export function isAbsolute(path: ParsedPath): boolean {
  return path.root !== undefined
}

/** The path written out again with its own separator. */
export function formatPath(path: ParsedPath): string {
  const body = path.names.join(path.separator)
  if (path.root === undefined) return body === '' ? '.' : body
  return `${path.root}${path.separator}${body}`
}

/** `relative` taken under `base` (an absolute `relative` stands on its own). */
export function under(base: ParsedPath, relative: ParsedPath): ParsedPath {
  if (isAbsolute(relative)) return relative
  return parsePath([formatPath(base), ...relative.names].join(base.separator))
}

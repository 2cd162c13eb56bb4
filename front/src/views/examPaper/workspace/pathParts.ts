// Server-supplied names (question types, question numbers, file names, candidate numbers) become
// folders on the student's PC, and a question reset later removes its folder recursively: each
// such name must stay one folder level, and removal must stay inside the workspace.

export class WorkspacePathError extends Error {
  constructor(message: string) {
    super(message)
    this.name = 'WorkspacePathError'
  }
}

const SEPARATOR_OR_DRIVE = /[\\/:]/

/** `value` when it is usable as one folder or file name; else throws `WorkspacePathError`. */
export function checkPathPart(value: unknown, what: string): string {
  if (typeof value !== 'string' && typeof value !== 'number') {
    throw new WorkspacePathError(`${what}缺失，无法确定文件位置`)
  }
  const part = String(value)
  if (part === '' || part === '.' || part === '..' || SEPARATOR_OR_DRIVE.test(part)) {
    throw new WorkspacePathError(`${what}「${part}」不能用作文件夹或文件名`)
  }
  return part
}

/** A drive letter such as "D". */
export function checkDriveLetter(value: unknown): string {
  if (typeof value !== 'string' || !/^[A-Za-z]$/.test(value)) {
    throw new WorkspacePathError(`盘符「${String(value)}」无效`)
  }
  return value
}

/** Lower-cased segments of a Windows path (either separator), or null when it has "." or "..". */
function segments(path: string): string[] | null {
  const parts = path
    .split(/[\\/]+/)
    .filter((part) => part !== '')
    .map((part) => part.toLowerCase())
  return parts.some((part) => part === '.' || part === '..') ? null : parts
}

/** Whether `path` names something below `root` (not `root` itself), compared as Windows does. */
export function isStrictlyInside(root: string, path: string): boolean {
  const rootParts = segments(root)
  const pathParts = segments(path)
  if (rootParts === null || pathParts === null || rootParts.length === 0) return false
  if (pathParts.length <= rootParts.length) return false
  return rootParts.every((part, index) => pathParts[index] === part)
}

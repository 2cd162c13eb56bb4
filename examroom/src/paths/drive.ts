import path from 'node:path';

/**
 * Windows drive paths as the client writes them ("D:\KSWJ\2024001\123456") are mapped into a
 * sandbox folder: `X:\a\b` → `<driveRoot>/X/a/b`. The drive letter is kept as written; "\" and
 * "/" both separate parts. The host maps paths by the same rule, so both sides meet in the same
 * folder when they share the drive root.
 */
export class DrivePathError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'DrivePathError';
  }
}

const DRIVE_PREFIX = /^([A-Za-z]):(?:[\\/]|$)/;

/** Splits a drive path into its letter and parts; refuses anything that could leave the drive. */
export function parseDrivePath(windowsPath: string): { drive: string; parts: string[] } {
  const match = DRIVE_PREFIX.exec(windowsPath);
  if (!match) {
    throw new DrivePathError(`not a drive path (expected like D:\\folder): "${windowsPath}"`);
  }
  const drive = match[1]!;
  const rest = windowsPath.slice(2);
  const parts: string[] = [];
  for (const part of rest.split(/[\\/]+/)) {
    if (part === '' || part === '.') continue;
    if (part === '..') {
      throw new DrivePathError(`".." is not allowed in a drive path: "${windowsPath}"`);
    }
    if (/[<>:"|?*\u0000-\u001f]/.test(part)) {
      throw new DrivePathError(`invalid character in drive path part "${part}": "${windowsPath}"`);
    }
    parts.push(part);
  }
  return { drive, parts };
}

/** Maps a Windows drive path to the sandbox; the result always lies inside `driveRoot`. */
export function mapDrivePath(driveRoot: string, windowsPath: string): string {
  const { drive, parts } = parseDrivePath(windowsPath);
  const root = path.resolve(driveRoot);
  const mapped = path.join(root, drive, ...parts);
  const relative = path.relative(root, mapped);
  if (relative.startsWith('..') || path.isAbsolute(relative)) {
    throw new DrivePathError(`path escapes the drive root: "${windowsPath}"`);
  }
  return mapped;
}

/** Joins Windows path parts with "\" the way the client builds its folders. */
export function joinWindows(...parts: string[]): string {
  return parts
    .map((p, i) => (i === 0 ? p.replace(/[\\/]+$/, '') : p.replace(/^[\\/]+|[\\/]+$/g, '')))
    .filter((p) => p !== '')
    .join('\\');
}

/** Removes trailing separators, keeping a bare drive ("D:\" → "D:"). */
export function trimWindowsPath(windowsPath: string): string {
  return windowsPath.replace(/[\\/]+$/, '');
}

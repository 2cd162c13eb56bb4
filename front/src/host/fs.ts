// The host's file system. A relative path is taken under `baseDir` when one is given. A missing
// path fails with a text containing "No such file or directory" (see NOT_FOUND_TEXT).

import { invoke } from './core'
import { Operation } from './operations'
import type { BaseDirectory } from './constants'
import { expectBoolean, expectBytes, expectRecords, expectString } from './reply'

export { NOT_FOUND_TEXT } from './constants'

export interface FsOptions {
  baseDir?: BaseDirectory
}

export interface MkdirOptions extends FsOptions {
  /** Also make the missing parent folders; an existing folder is then no error. */
  recursive?: boolean
}

export interface RemoveOptions extends FsOptions {
  /** Remove a folder with everything in it. */
  recursive?: boolean
}

export interface WriteFileOptions extends FsOptions {
  /** Add to the end of the file instead of replacing it. */
  append?: boolean
  /** Create the file when it is missing (the host's default); false makes a missing file fail. */
  create?: boolean
}

export interface DirEntry {
  name: string
  isDirectory: boolean
  isFile: boolean
  isSymlink: boolean
}

function request(path: string, options: object | undefined): { path: string; options?: object } {
  return options === undefined ? { path } : { path, options }
}

export async function mkdir(path: string, options?: MkdirOptions): Promise<void> {
  await invoke(Operation.fs.mkdir, request(path, options))
}

export async function readDir(path: string, options?: FsOptions): Promise<DirEntry[]> {
  const command = Operation.fs.readDir
  return expectRecords<DirEntry>(command, await invoke(command, request(path, options)), {
    name: 'string',
    isDirectory: 'boolean',
    isFile: 'boolean',
    isSymlink: 'boolean',
  })
}

export async function readFile(path: string, options?: FsOptions): Promise<Uint8Array> {
  const command = Operation.fs.readFile
  return expectBytes(command, await invoke(command, request(path, options)))
}

export async function readTextFile(path: string, options?: FsOptions): Promise<string> {
  const command = Operation.fs.readTextFile
  return expectString(command, await invoke(command, request(path, options)))
}

/** Writes `data` as the file's contents; the bytes travel as the raw request body. */
export async function writeFile(
  path: string,
  data: Uint8Array | ArrayBuffer,
  options?: WriteFileOptions,
): Promise<void> {
  await invoke(Operation.fs.writeFile, request(path, options), data)
}

/** Writes `text` encoded as UTF-8. */
export async function writeTextFile(
  path: string,
  text: string,
  options?: WriteFileOptions,
): Promise<void> {
  await invoke(Operation.fs.writeTextFile, request(path, options), new TextEncoder().encode(text))
}

export async function exists(path: string, options?: FsOptions): Promise<boolean> {
  const command = Operation.fs.exists
  return expectBoolean(command, await invoke(command, request(path, options)))
}

export async function remove(path: string, options?: RemoveOptions): Promise<void> {
  await invoke(Operation.fs.remove, request(path, options))
}

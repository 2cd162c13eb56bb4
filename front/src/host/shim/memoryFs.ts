// An in-memory file system with the host's semantics for the operations the pages use. Paths
// are resolved like the host resolves them: absolute ones as given, relative ones under the
// named base folder. Every failure throws a ShimFailure carrying the text the host would answer.

import type { BaseDirectory } from '../constants'
import type { FsAction } from './texts'
import { FsReason, fsFailureText, notUtf8Text, relativeWithoutBaseText } from './texts'
import type { ParsedPath } from './windowsPath'
import { formatPath, isAbsolute, parsePath, under } from './windowsPath'

/** A refusal with the host's error text; the shim's bridge rejects with `text`. */
export class ShimFailure extends Error {
  override readonly name = 'ShimFailure'
  constructor(readonly text: string) {
    super(text)
  }
}

interface FileNode {
  readonly kind: 'file'
  data: Uint8Array
}

interface DirectoryNode {
  readonly kind: 'directory'
  readonly children: Map<string, Node>
}

type Node = FileNode | DirectoryNode

export interface ShimDirEntry {
  name: string
  isDirectory: boolean
  isFile: boolean
  isSymlink: boolean
}

export interface LocateOptions {
  baseDir?: BaseDirectory
}

function newDirectory(): DirectoryNode {
  return { kind: 'directory', children: new Map() }
}

export class MemoryFileSystem {
  private readonly roots = new Map<string, DirectoryNode>()

  constructor(private readonly directories: Readonly<Record<BaseDirectory, string>>) {}

  /** The folder a base-folder name stands for. */
  directory(name: BaseDirectory): string {
    return this.directories[name]
  }

  /** Resolves `path` (under `baseDir` when relative); a relative path without a base fails. */
  locate(path: string, options: LocateOptions = {}): ParsedPath {
    const parsed = parsePath(path)
    if (isAbsolute(parsed)) return parsed
    if (options.baseDir === undefined) {
      throw new ShimFailure(relativeWithoutBaseText(path))
    }
    return under(parsePath(this.directory(options.baseDir)), parsed)
  }

  exists(path: string, options?: LocateOptions): boolean {
    return this.find(this.locate(path, options)) !== undefined
  }

  mkdir(path: string, options: LocateOptions & { recursive?: boolean } = {}): void {
    const target = this.locate(path, options)
    const found = this.find(target)
    if (found !== undefined) {
      if (found.kind === 'directory' && options.recursive === true) return
      throw new ShimFailure(fsFailureText('create directory', path, FsReason.exists))
    }
    if (options.recursive === true) {
      this.makeDirectories(target, path)
      return
    }
    const parent = this.parentDirectory(target, path, 'create directory')
    parent.children.set(target.names[target.names.length - 1]!, newDirectory())
  }

  readDir(path: string, options?: LocateOptions): ShimDirEntry[] {
    const node = this.require(path, options, 'read directory')
    if (node.kind !== 'directory') {
      throw new ShimFailure(fsFailureText('read directory', path, FsReason.notADirectory))
    }
    return [...node.children.entries()]
      .sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))
      .map(([name, child]) => ({
        name,
        isDirectory: child.kind === 'directory',
        isFile: child.kind === 'file',
        isSymlink: false,
      }))
  }

  readFile(path: string, options?: LocateOptions): Uint8Array {
    const node = this.require(path, options, 'open file')
    if (node.kind !== 'file') {
      throw new ShimFailure(fsFailureText('read file', path, FsReason.isADirectory))
    }
    return node.data.slice()
  }

  readTextFile(path: string, options?: LocateOptions): string {
    try {
      return new TextDecoder('utf-8', { fatal: true }).decode(this.readFile(path, options))
    } catch (error) {
      if (error instanceof ShimFailure) throw error
      throw new ShimFailure(notUtf8Text(path))
    }
  }

  writeFile(
    path: string,
    data: Uint8Array,
    options: LocateOptions & { append?: boolean; create?: boolean } = {},
  ): void {
    const target = this.locate(path, options)
    const parent = this.parentDirectory(target, path, 'open file')
    const name = target.names[target.names.length - 1]!
    const existing = parent.children.get(name)
    if (existing?.kind === 'directory') {
      throw new ShimFailure(fsFailureText('open file', path, FsReason.isADirectory))
    }
    if (existing === undefined && options.create === false) {
      throw new ShimFailure(fsFailureText('open file', path, FsReason.notFound))
    }
    if (existing !== undefined && options.append === true) {
      const joined = new Uint8Array(existing.data.byteLength + data.byteLength)
      joined.set(existing.data)
      joined.set(data, existing.data.byteLength)
      existing.data = joined
      return
    }
    parent.children.set(name, { kind: 'file', data: data.slice() })
  }

  remove(path: string, options: LocateOptions & { recursive?: boolean } = {}): void {
    const target = this.locate(path, options)
    if (target.names.length === 0) {
      throw new ShimFailure(fsFailureText('remove path', path, FsReason.busy))
    }
    const node = this.find(target)
    if (node === undefined) {
      throw new ShimFailure(fsFailureText('remove path', path, FsReason.notFound))
    }
    if (node.kind === 'directory' && node.children.size > 0 && options.recursive !== true) {
      throw new ShimFailure(fsFailureText('remove path', path, FsReason.notEmpty))
    }
    const parent = this.parentDirectory(target, path, 'remove path')
    parent.children.delete(target.names[target.names.length - 1]!)
  }

  /** Fixture helper: writes a file, making its folders first. */
  seedFile(path: string, contents: string | Uint8Array, options?: LocateOptions): void {
    const target = this.locate(path, options)
    this.makeDirectories({ ...target, names: target.names.slice(0, -1) }, path)
    const data = typeof contents === 'string' ? new TextEncoder().encode(contents) : contents
    this.writeFile(formatPath(target), data)
  }

  /** Fixture helper: makes a folder and its parents. */
  seedDirectory(path: string, options?: LocateOptions): void {
    this.makeDirectories(this.locate(path, options), path)
  }

  private find(target: ParsedPath): Node | undefined {
    let node: Node | undefined = this.root(target)
    for (const name of target.names) {
      if (node?.kind !== 'directory') return undefined
      node = node.children.get(name)
    }
    return node
  }

  private require(path: string, options: LocateOptions | undefined, action: FsAction): Node {
    const node = this.find(this.locate(path, options))
    if (node === undefined) throw new ShimFailure(fsFailureText(action, path, FsReason.notFound))
    return node
  }

  /** Drives and "/" always exist: the host maps every drive letter to a folder of its own. */
  private root(target: ParsedPath): DirectoryNode {
    const key = target.root ?? ''
    let root = this.roots.get(key)
    if (root === undefined) {
      root = newDirectory()
      this.roots.set(key, root)
    }
    return root
  }

  private parentDirectory(target: ParsedPath, shown: string, action: FsAction): DirectoryNode {
    if (target.names.length === 0) {
      throw new ShimFailure(fsFailureText(action, shown, FsReason.exists))
    }
    const parent = this.find({ ...target, names: target.names.slice(0, -1) })
    if (parent === undefined) {
      throw new ShimFailure(fsFailureText(action, shown, FsReason.notFound))
    }
    if (parent.kind !== 'directory') {
      throw new ShimFailure(fsFailureText(action, shown, FsReason.notADirectory))
    }
    return parent
  }

  private makeDirectories(target: ParsedPath, shown: string): void {
    let node: DirectoryNode = this.root(target)
    for (const name of target.names) {
      const child = node.children.get(name)
      if (child === undefined) {
        const made = newDirectory()
        node.children.set(name, made)
        node = made
      } else if (child.kind === 'directory') {
        node = child
      } else {
        throw new ShimFailure(fsFailureText('create directory', shown, FsReason.notADirectory))
      }
    }
  }
}

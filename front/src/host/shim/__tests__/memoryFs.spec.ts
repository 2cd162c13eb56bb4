import { describe, expect, it } from 'vitest'

import { BaseDirectory } from '../../constants'
import { MemoryFileSystem, ShimFailure } from '../memoryFs'
import { formatPath, parsePath } from '../windowsPath'

function newFs(): MemoryFileSystem {
  const directories = Object.fromEntries(
    Object.values(BaseDirectory).map((name) => [name, `C:\\base\\${name}`]),
  ) as Record<BaseDirectory, string>
  return new MemoryFileSystem(directories)
}

function failure(action: () => unknown): string {
  try {
    action()
  } catch (error) {
    if (error instanceof ShimFailure) return error.text
    throw error
  }
  throw new Error('expected a failure')
}

describe('Windows-shaped paths', () => {
  it.each([
    ['D:\\KSWJ\\u\\1', 'D:', ['KSWJ', 'u', '1'], '\\'],
    ['d:/KSWJ/u/1', 'D:', ['KSWJ', 'u', '1'], '\\'],
    ['D:\\KSWJ/./u\\\\1\\', 'D:', ['KSWJ', 'u', '1'], '\\'],
    ['D:\\KSWJ\\x\\..\\u\\1', 'D:', ['KSWJ', 'u', '1'], '\\'],
    ['D:\\..\\KSWJ', 'D:', ['KSWJ'], '\\'],
    ['/tmp/x', '', ['tmp', 'x'], '/'],
    ['a\\b', undefined, ['a', 'b'], '\\'],
    ['../a', undefined, ['..', 'a'], '/'],
  ])('%s has root %j and names %j', (text, root, names, separator) => {
    expect(parsePath(text)).toEqual({ root, names, separator })
  })

  it('writes a path out again with its own separator', () => {
    expect(formatPath(parsePath('d:/KSWJ//u'))).toBe('D:\\KSWJ\\u')
    expect(formatPath(parsePath('D:'))).toBe('D:\\')
    expect(formatPath(parsePath('/tmp//a/'))).toBe('/tmp/a')
  })

  it('finds one file under every spelling of its path', () => {
    const fs = newFs()
    fs.seedFile('D:\\KSWJ\\u\\123456\\编程题\\1\\main.c', 'int main(){}')
    for (const spelling of [
      'D:\\KSWJ\\u\\123456\\编程题\\1\\main.c',
      'd:/KSWJ/u/123456/编程题/1/main.c',
      'D:\\KSWJ\\u\\123456\\编程题\\2\\..\\1\\.\\main.c',
    ]) {
      expect(fs.readTextFile(spelling)).toBe('int main(){}')
    }
    expect(fs.exists('D:\\kswj\\u\\123456\\编程题\\1\\main.c')).toBe(false)
    expect(fs.exists('E:\\KSWJ\\u\\123456\\编程题\\1\\main.c')).toBe(false)
  })

  it('takes a relative path under the base folder, and refuses one without a base', () => {
    const fs = newFs()
    fs.seedDirectory('C:\\base\\AppLocalData')
    fs.mkdir('work', { baseDir: 'AppLocalData' })
    expect(fs.exists('C:\\base\\AppLocalData\\work')).toBe(true)
    expect(fs.exists('C:\\elsewhere', { baseDir: 'AppLocalData' })).toBe(false)
    expect(failure(() => fs.mkdir('work'))).toBe(
      'cannot map path `work`: a relative path needs a base folder',
    )
  })
})

describe('missing paths', () => {
  it.each([
    ['read_file', (fs: MemoryFileSystem) => fs.readFile('D:\\KSWJ\\none.txt')],
    ['read_dir', (fs: MemoryFileSystem) => fs.readDir('D:\\KSWJ\\none')],
    ['remove', (fs: MemoryFileSystem) => fs.remove('D:\\KSWJ\\none', { recursive: true })],
    ['mkdir without parents', (fs: MemoryFileSystem) => fs.mkdir('D:\\KSWJ\\none\\deeper')],
    ['write into a missing folder', (fs: MemoryFileSystem) =>
      fs.writeFile('D:\\none\\a.txt', new Uint8Array([1]))],
    ['write with create off', (fs: MemoryFileSystem) =>
      fs.writeFile('D:\\KSWJ\\new.txt', new Uint8Array([1]), { create: false })],
  ])('%s fails with "No such file or directory"', (_name, action) => {
    const fs = newFs()
    fs.seedDirectory('D:\\KSWJ')
    expect(failure(() => action(fs))).toMatch(
      /^failed to [a-z ]+ `D:\\[^`]*`: No such file or directory \(os error 2\)$/,
    )
  })
})

describe('folders and files', () => {
  it('removes a folder with its contents only when recursive', () => {
    const fs = newFs()
    fs.seedFile('D:\\KSWJ\\u\\1\\a.txt', 'a')
    fs.seedFile('D:\\KSWJ\\u\\1\\sub\\b.txt', 'b')
    expect(failure(() => fs.remove('D:\\KSWJ\\u\\1'))).toBe(
      'failed to remove path `D:\\KSWJ\\u\\1`: Directory not empty (os error 39)',
    )
    fs.remove('D:\\KSWJ\\u\\1\\a.txt')
    expect(fs.exists('D:\\KSWJ\\u\\1\\a.txt')).toBe(false)
    fs.remove('D:\\KSWJ\\u\\1', { recursive: true })
    expect(fs.exists('D:\\KSWJ\\u\\1')).toBe(false)
    expect(fs.exists('D:\\KSWJ\\u\\1\\sub\\b.txt')).toBe(false)
    expect(fs.readDir('D:\\KSWJ\\u')).toEqual([])
    expect(failure(() => fs.remove('D:\\', { recursive: true }))).toBe(
      'failed to remove path `D:\\`: Device or resource busy (os error 16)',
    )
  })

  it('makes folders, with parents only when recursive', () => {
    const fs = newFs()
    fs.mkdir('D:\\KSWJ\\u\\123456\\文字\\4', { recursive: true })
    fs.mkdir('D:\\KSWJ\\u\\123456\\文字\\4', { recursive: true })
    expect(failure(() => fs.mkdir('D:\\KSWJ\\u'))).toBe(
      'failed to create directory `D:\\KSWJ\\u`: File exists (os error 17)',
    )
    fs.seedFile('D:\\f', 'x')
    expect(failure(() => fs.mkdir('D:\\f\\g', { recursive: true }))).toBe(
      'failed to create directory `D:\\f\\g`: Not a directory (os error 20)',
    )
  })

  it('appends, replaces, and refuses to treat a folder as a file', () => {
    const fs = newFs()
    fs.seedDirectory('D:\\w')
    fs.writeFile('D:\\w\\log.txt', new TextEncoder().encode('ab'))
    fs.writeFile('D:\\w\\log.txt', new TextEncoder().encode('cd'), { append: true })
    expect(fs.readTextFile('D:\\w\\log.txt')).toBe('abcd')
    fs.writeFile('D:\\w\\log.txt', new TextEncoder().encode('x'))
    expect(fs.readTextFile('D:\\w\\log.txt')).toBe('x')
    expect(failure(() => fs.readFile('D:\\w'))).toBe(
      'failed to read file `D:\\w`: Is a directory (os error 21)',
    )
    expect(failure(() => fs.readDir('D:\\w\\log.txt'))).toBe(
      'failed to read directory `D:\\w\\log.txt`: Not a directory (os error 20)',
    )
    expect(failure(() => fs.writeFile('D:\\w', new Uint8Array()))).toBe(
      'failed to open file `D:\\w`: Is a directory (os error 21)',
    )
    fs.seedFile('D:\\w\\bin.dat', new Uint8Array([0xff, 0xfe]))
    expect(failure(() => fs.readTextFile('D:\\w\\bin.dat'))).toBe(
      'failed to read text file `D:\\w\\bin.dat`: the file is not valid UTF-8',
    )
  })

  it('keeps its own copy of written and read bytes', () => {
    const fs = newFs()
    const data = new Uint8Array([1, 2, 3])
    fs.seedFile('D:\\b.bin', data)
    data[0] = 9
    const read = fs.readFile('D:\\b.bin')
    read[1] = 9
    expect(Array.from(fs.readFile('D:\\b.bin'))).toEqual([1, 2, 3])
  })
})

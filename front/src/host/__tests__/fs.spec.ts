import { afterEach, beforeEach, describe, expect, it } from 'vitest'

import { NOT_FOUND_TEXT } from '../constants'
import { hostErrorText } from '../core'
import {
  exists,
  mkdir,
  readDir,
  readFile,
  readTextFile,
  remove,
  writeFile,
  writeTextFile,
} from '../fs'
import type { HostShim } from '../shim'
import { installHostShim, uninstallHostShim } from '../shim'

let shim: HostShim

beforeEach(() => {
  shim = installHostShim({ label: 'login' })
})

afterEach(() => {
  uninstallHostShim()
})

describe('file-system wrappers', () => {
  it('send text as UTF-8 bytes in the payload, path and options as arguments', async () => {
    await mkdir('D:\\KSWJ\\123456', { recursive: true })
    await writeTextFile('D:\\KSWJ\\123456\\答案.txt', 'ä答', { append: false })
    const call = shim.lastCall('fs|write_text_file')
    expect(call?.args).toEqual({ path: 'D:\\KSWJ\\123456\\答案.txt', options: { append: false } })
    expect(Array.from(call?.payload ?? [])).toEqual([0xc3, 0xa4, 0xe7, 0xad, 0x94])
    expect(await readTextFile('D:/KSWJ/123456/答案.txt')).toBe('ä答')
  })

  it.each([
    ['a Uint8Array', new Uint8Array([0, 255, 7])],
    ['an ArrayBuffer', new Uint8Array([0, 255, 7]).buffer],
  ])('send the bytes of %s as the payload and read them back', async (_name, data) => {
    await writeFile('C:\\Users\\student\\Desktop\\错题答案_1.zip', data)
    expect(Array.from(shim.lastCall('fs|write_file')?.payload ?? [])).toEqual([0, 255, 7])
    expect(shim.lastCall('fs|write_file')?.args).toEqual({
      path: 'C:\\Users\\student\\Desktop\\错题答案_1.zip',
    })
    const bytes = await readFile('C:\\Users\\student\\Desktop\\错题答案_1.zip')
    expect(bytes).toBeInstanceOf(Uint8Array)
    expect(Array.from(bytes)).toEqual([0, 255, 7])
  })

  it('take a relative path under the base folder', async () => {
    await expect(writeTextFile('notes\\a.txt', 'x', { baseDir: 'AppLocalData' })).rejects.toThrow(
      'failed to open file `notes\\a.txt`: No such file or directory (os error 2)',
    )
    await mkdir('notes', { baseDir: 'AppLocalData' })
    await writeTextFile('notes\\a.txt', 'x', { baseDir: 'AppLocalData' })
    expect(shim.lastCall('fs|mkdir')?.args).toEqual({
      path: 'notes',
      options: { baseDir: 'AppLocalData' },
    })
    const written = 'C:\\Users\\student\\AppData\\Local\\com.morvath.app\\notes\\a.txt'
    expect(shim.fs.exists(written)).toBe(true)
    expect(await exists('notes/a.txt', { baseDir: 'AppLocalData' })).toBe(true)
  })

  it('list a folder with the kind of each entry', async () => {
    shim.fs.seedFile('D:\\KSWJ\\u\\1\\文件处理\\3\\data.xlsx', 'x')
    shim.fs.seedDirectory('D:\\KSWJ\\u\\1\\文件处理\\3\\sub')
    expect(await readDir('D:\\KSWJ\\u\\1\\文件处理\\3')).toEqual([
      { name: 'data.xlsx', isDirectory: false, isFile: true, isSymlink: false },
      { name: 'sub', isDirectory: true, isFile: false, isSymlink: false },
    ])
  })

  it('reject a missing path with a text that callers can recognise', async () => {
    const error = await remove('D:\\KSWJ\\gone', { recursive: true }).catch((e: unknown) => e)
    expect(error).toBeInstanceOf(Error)
    expect((error as Error).message).toContain(NOT_FOUND_TEXT)
    expect(String(error)).toContain(NOT_FOUND_TEXT)
    expect(hostErrorText(await readFile('D:\\none.txt').catch((e: unknown) => e))).toBe(
      `failed to open file \`D:\\none.txt\`: ${NOT_FOUND_TEXT} (os error 2)`,
    )
  })

  it('remove a folder with everything in it when recursive', async () => {
    shim.fs.seedFile('D:\\KSWJ\\u\\123456\\编程题\\1\\main.c', 'int main(){}')
    await expect(remove('D:\\KSWJ\\u\\123456')).rejects.toThrow('Directory not empty')
    await remove('D:\\KSWJ\\u\\123456', { recursive: true })
    expect(await exists('D:\\KSWJ\\u\\123456')).toBe(false)
    expect(await exists('D:\\KSWJ\\u')).toBe(true)
    expect(shim.lastCall('fs|remove')?.args).toEqual({
      path: 'D:\\KSWJ\\u\\123456',
      options: { recursive: true },
    })
  })

  it('refuse a reply that is not bytes for a file read', async () => {
    shim.respond('fs|read_file', { result: [1, 2, 3] })
    await expect(readFile('D:\\a')).rejects.toThrow(
      'Unexpected reply to fs|read_file: expected raw bytes, got [1,2,3]',
    )
  })
})

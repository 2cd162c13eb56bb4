import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import type { HostShim } from '@/host/shim'
import { installHostShim, uninstallHostShim } from '@/host/shim'

import { effectiveExtension, isRunnableFile, openDocument } from '../documentOpener'

const FOLDER = 'D:\\KSWJ\\2024001\\123456\\表格\\7'

describe('which files are documents', () => {
  it.each([
    ['成绩表.xlsx', false],
    ['素材.docx', false],
    ['演示文稿.pptx', false],
    ['sample.pdf', false],
    ['readme.txt', false],
    ['photo.png', false],
    ['noextension', false],
    ['setup.exe', true],
    ['SETUP.EXE', true],
    ['run.bat', true],
    ['run.cmd', true],
    ['old.com', true],
    ['tool.ps1', true],
    ['macro.vbs', true],
    ['code.js', true],
    ['code.jse', true],
    ['job.wsf', true],
    ['install.msi', true],
    ['desktop.lnk', true],
    ['saver.scr', true],
    ['page.hta', true],
    ['keys.reg', true],
    ['app.jar', true],
    ['link.url', true],
    // Windows drops trailing dots and blanks, so these run as programs.
    ['setup.exe.', true],
    ['setup.exe . ', true],
    ['report.pdf.exe', true],
    ['archive.exe.zip', false],
  ])('%s → runnable %s', (name, runnable) => {
    expect(isRunnableFile(`${FOLDER}\\${name}`)).toBe(runnable)
  })

  it('reads the extension from the last path segment only', () => {
    expect(effectiveExtension('D:\\a.exe\\notes')).toBe('')
    expect(effectiveExtension('D:/x/y.DOCX')).toBe('docx')
  })
})

describe('opening a file from the server', () => {
  let shim: HostShim
  beforeEach(() => {
    shim = installHostShim({ label: 'login' })
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
  })
  afterEach(() => {
    uninstallHostShim()
    vi.restoreAllMocks()
  })

  it('opens a document with its default program', async () => {
    shim.respond('opener|open_path', { result: null })
    await expect(openDocument(`${FOLDER}\\成绩表.xlsx`)).resolves.toBe('opened')
    expect(shim.callsOf('opener|open_path').map((call) => call.args)).toEqual([
      { path: `${FOLDER}\\成绩表.xlsx` },
    ])
    expect(shim.callsOf('opener|reveal_item_in_dir')).toHaveLength(0)
  })

  it('reveals a program in its folder and never opens it', async () => {
    shim.respond('opener|reveal_item_in_dir', { result: null })
    await expect(openDocument(`${FOLDER}\\setup.exe`)).resolves.toBe('revealed')
    expect(shim.callsOf('opener|open_path')).toHaveLength(0)
    expect(shim.callsOf('opener|reveal_item_in_dir').map((call) => call.args)).toEqual([
      { path: `${FOLDER}\\setup.exe` },
    ])
  })

  it('passes the host failure on', async () => {
    shim.respond('opener|open_path', { error: 'no program for .xyz' })
    await expect(openDocument(`${FOLDER}\\a.xyz`)).rejects.toThrow('no program for .xyz')
  })
})

import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import type { HostShim } from '@/host/shim'
import { installHostShim, uninstallHostShim } from '@/host/shim'
import { useExamStore } from '@/store/modules/exam'

import { materialLocalName } from '../materialName'
import { checkPathPart, isStrictlyInside, WorkspacePathError } from '../pathParts'
import {
  currentWorkspaceRoot,
  questionFolder,
  removeDirectory,
  workspaceBase,
} from '../workspaceFolder'

let shim: HostShim

beforeEach(() => {
  localStorage.clear()
  setActivePinia(createPinia())
  shim = installHostShim({ label: 'exam' })
  vi.spyOn(console, 'info').mockImplementation(() => undefined)
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
})
afterEach(() => {
  uninstallHostShim()
  vi.restoreAllMocks()
})

describe('path parts from the server', () => {
  it.each(['文字', '1', 'report.docx', '第 3 题'])('accepts %s', (part) => {
    expect(checkPathPart(part, '题号')).toBe(part)
  })

  it.each(['', '.', '..', 'a\\b', 'a/b', 'C:', '..\\..', undefined, null])('refuses %j', (part) => {
    expect(() => checkPathPart(part, '题号')).toThrow(WorkspacePathError)
  })

  it('builds a question folder only from single folder names', () => {
    expect(questionFolder('D:\\KSWJ\\u\\123456', '文字', '3', '标准答案')).toBe(
      'D:\\KSWJ\\u\\123456\\文字\\3\\标准答案',
    )
    // Without a question number the folder would be the whole subject folder.
    expect(() => questionFolder('D:\\KSWJ\\u\\123456', '文字', undefined)).toThrow(
      WorkspacePathError,
    )
    expect(() => questionFolder('D:\\KSWJ\\u\\123456', '..', '3')).toThrow(WorkspacePathError)
  })

  it('checks the drive, directory, candidate and number of the root', () => {
    expect(workspaceBase({ driver: 'E', directory: 'EXAM' })).toBe('E:\\EXAM')
    expect(() => workspaceBase({ driver: 'C:\\', directory: 'x' })).toThrow(WorkspacePathError)
    expect(() => workspaceBase({ driver: 'D', directory: '..' })).toThrow(WorkspacePathError)
    const exam = useExamStore()
    exam.userName = '2024001'
    localStorage.setItem('fileRandomNum', '123456')
    expect(currentWorkspaceRoot()).toBe('D:\\KSWJ\\2024001\\123456')
    exam.userName = '..'
    expect(() => currentWorkspaceRoot()).toThrow(WorkspacePathError)
  })
})

describe('isStrictlyInside', () => {
  it.each([
    ['D:\\KSWJ', 'D:\\KSWJ\\u\\1', true],
    ['D:\\KSWJ', 'd:/kswj/u', true],
    ['D:\\KSWJ\\', 'D:\\KSWJ\\u\\', true],
    ['D:\\KSWJ', 'D:\\KSWJ', false],
    ['D:\\KSWJ', 'D:\\KSWJ\\', false],
    ['D:\\KSWJ', 'D:\\KSWJX\\u', false],
    ['D:\\KSWJ', 'D:\\KSWJ\\u\\..\\..\\Windows', false],
    ['D:\\KSWJ', 'D:\\KSWJ\\.\\u', false],
    ['D:\\KSWJ', 'C:\\KSWJ\\u', false],
    ['', 'D:\\KSWJ', false],
  ])('%s contains %s: %s', (root, path, inside) => {
    expect(isStrictlyInside(root, path)).toBe(inside)
  })
})

describe('removeDirectory', () => {
  it('removes a folder inside the root with its content', async () => {
    shim.fs.mkdir('D:\\KSWJ\\u\\1\\文字\\3', { recursive: true })
    shim.fs.seedFile('D:\\KSWJ\\u\\1\\文字\\3\\a.docx', "x")
    shim.fs.seedFile('D:\\KSWJ\\u\\1\\文字\\4.docx', "x")
    await removeDirectory('D:\\KSWJ\\u\\1\\文字\\3', 'D:\\KSWJ\\u\\1')
    expect(shim.fs.exists('D:\\KSWJ\\u\\1\\文字\\3')).toBe(false)
    expect(shim.fs.exists('D:\\KSWJ\\u\\1\\文字\\4.docx')).toBe(true)
  })

  it('counts a missing folder as removed', async () => {
    await expect(removeDirectory('D:\\KSWJ\\u\\gone', 'D:\\KSWJ')).resolves.toBeUndefined()
  })

  it.each([
    ['D:\\KSWJ', 'D:\\KSWJ'],
    ['D:\\KSWJ\\u', 'D:\\KSWJ\\u\\1'],
    ['D:\\KSWJ\\u\\1\\..\\..', 'D:\\KSWJ'],
    ['C:\\Windows', 'D:\\KSWJ'],
  ])('refuses %s outside of %s and removes nothing', async (path, root) => {
    shim.fs.mkdir('D:\\KSWJ\\u\\1', { recursive: true })
    await expect(removeDirectory(path, root)).rejects.toThrow(WorkspacePathError)
    expect(shim.fs.exists('D:\\KSWJ\\u\\1')).toBe(true)
    expect(shim.calls.some((call) => call.command.includes('remove'))).toBe(false)
  })
})

describe('materialLocalName', () => {
  it.each([
    ['http://s/materials/report.v2.docx', '素材', '素材.docx'],
    ['http://s/materials/report.v2.docx', '', 'report.v2.docx'],
    ['http://s/materials/report.v2.docx', null, 'report.v2.docx'],
    ['http://s/materials/sum.c?v=2', undefined, 'sum.c'],
    ['http://s/materials/%E7%B4%A0%E6%9D%90.png', '', '素材.png'],
    ['http://s/materials/README', 'a', 'a'],
  ])('%s with the file name %j is %s', (url, fileName, local) => {
    expect(materialLocalName(url, fileName)).toBe(local)
  })

  it.each([
    ['http://s/materials/x.docx', '..\\..\\evil'],
    ['http://s/materials/', ''],
    ['http://s/materials/%2E%2E', ''],
  ])('refuses %s with %j', (url, fileName) => {
    expect(() => materialLocalName(url, fileName)).toThrow(WorkspacePathError)
  })
})

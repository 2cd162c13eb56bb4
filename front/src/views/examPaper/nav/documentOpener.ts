// Files from the exam server are opened with the system's default program only when they are
// documents. A program or script (which the default program would run) is shown selected in its
// folder instead: the client never starts code it downloaded.

import { openPath, revealItemInDir } from '@/host'

/** Extensions Windows runs, or hands to a script host or installer, when a file is opened. */
export const RUNNABLE_EXTENSIONS: ReadonlySet<string> = new Set([
  'exe', 'com', 'scr', 'pif', 'cpl', 'msi', 'msp', 'mst', 'msc',
  'bat', 'cmd', 'ps1', 'psm1', 'psd1', 'ps1xml', 'psc1',
  'vbs', 'vbe', 'js', 'jse', 'wsf', 'wsh', 'wsc', 'sct', 'hta',
  'lnk', 'url', 'scf', 'inf', 'reg', 'jar', 'appref-ms', 'application', 'gadget',
  'settingcontent-ms', 'library-ms', 'diagcab', 'appx', 'msix', 'appxbundle', 'msixbundle',
])

/** The extension Windows acts on: lower case, after trailing dots and blanks (which it drops). */
export function effectiveExtension(path: string): string {
  const name = path.slice(Math.max(path.lastIndexOf('\\'), path.lastIndexOf('/')) + 1)
  const trimmed = name.replace(/[. ]+$/, '')
  const dot = trimmed.lastIndexOf('.')
  return dot < 0 ? '' : trimmed.slice(dot + 1).toLowerCase()
}

export function isRunnableFile(path: string): boolean {
  return RUNNABLE_EXTENSIONS.has(effectiveExtension(path))
}

export type DocumentOutcome = 'opened' | 'revealed'

/** Opens a document with its default program, or reveals a runnable file; rejects on failure. */
export async function openDocument(path: string): Promise<DocumentOutcome> {
  if (isRunnableFile(path)) {
    console.warn('[打开文件] 可执行文件或脚本不直接打开，改为在文件夹中显示:', path)
    await revealItemInDir(path)
    return 'revealed'
  }
  await openPath(path)
  return 'opened'
}

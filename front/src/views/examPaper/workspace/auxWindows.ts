// The windows the front end opens besides the main one, each by its label.

import { HostWebviewWindow } from '@/host'
import type { WebviewWindowOptions } from '@/host'

export type AuxWindowLabel =
  | 'pictureDialog'
  | 'dialog'
  | 'browserSetting'
  | 'mailSetting'
  | 'systemSetting'

const COMMON = { center: true, maximized: false, fullscreen: false } as const

export const AUX_WINDOW_OPTIONS: Readonly<Record<AuxWindowLabel, WebviewWindowOptions>> = {
  pictureDialog: {
    ...COMMON,
    url: '/pictureDialog',
    width: 700,
    height: 948,
    title: '样张',
    decorations: false,
    resizable: true,
    dragDropEnabled: false,
    alwaysOnTop: true,
    visible: true,
  },
  dialog: {
    ...COMMON,
    url: '/dialog',
    width: 720,
    height: 300,
    title: '提示',
    decorations: false,
    resizable: false,
    dragDropEnabled: false,
    alwaysOnTop: true,
    // The page shows itself once it has rendered the list.
    visible: false,
  },
  browserSetting: {
    ...COMMON,
    url: '/browserSetting',
    width: 1080,
    height: 720,
    title: '浏览器设置',
    decorations: true,
    resizable: true,
    dragDropEnabled: true,
    alwaysOnTop: false,
    visible: true,
  },
  mailSetting: {
    ...COMMON,
    url: '/mailSetting',
    width: 1080,
    height: 600,
    title: '邮箱设置',
    decorations: true,
    resizable: true,
    dragDropEnabled: true,
    alwaysOnTop: false,
    visible: true,
  },
  systemSetting: {
    ...COMMON,
    url: '/systemSetting',
    width: 1340,
    height: 680,
    title: 'Windows 设置',
    decorations: true,
    resizable: true,
    dragDropEnabled: true,
    alwaysOnTop: false,
    visible: true,
  },
}

/**
 * Asks the host for the window; the outcome is only logged (a label already open fails and
 * leaves the open window as it is). Returns the handle without waiting.
 */
export function openAuxWindow(
  label: AuxWindowLabel,
  options: WebviewWindowOptions,
): HostWebviewWindow {
  const handle = new HostWebviewWindow(label, options)
  handle.created().then(
    () => console.info(`${label}创建成功`),
    (error: unknown) => console.error(`${label}创建失败:`, error),
  )
  return handle
}

export const openPictureDialog = () =>
  openAuxWindow('pictureDialog', AUX_WINDOW_OPTIONS.pictureDialog)
export const openDialog = () => openAuxWindow('dialog', AUX_WINDOW_OPTIONS.dialog)
export const openBrowserSetting = () =>
  openAuxWindow('browserSetting', AUX_WINDOW_OPTIONS.browserSetting)
export const openMailSetting = () => openAuxWindow('mailSetting', AUX_WINDOW_OPTIONS.mailSetting)
export const openSystemSetting = () =>
  openAuxWindow('systemSetting', AUX_WINDOW_OPTIONS.systemSetting)

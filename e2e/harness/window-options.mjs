// The options the client opens its auxiliary and simulated windows with, by label.
export const WINDOW_OPTIONS = {
  systemSetting: {
    label: 'systemSetting',
    url: '/systemSetting',
    width: 1340,
    height: 680,
    title: 'Windows 设置',
    center: true,
    decorations: true,
    resizable: true,
    alwaysOnTop: false,
    visible: true,
    dragDropEnabled: true,
  },
  dialog: {
    label: 'dialog',
    url: '/dialog',
    width: 720,
    height: 300,
    title: '提示',
    center: true,
    decorations: false,
    resizable: false,
    alwaysOnTop: true,
    visible: false,
    dragDropEnabled: false,
  },
};

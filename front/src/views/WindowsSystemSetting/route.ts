import type { RouteRecordRaw } from 'vue-router'

/** The settings window's page; a window of its own, outside the layout. */
export const systemSettingRoute = {
  path: '/systemSetting',
  name: 'SystemSetting',
  component: () => import('./index.vue'),
  meta: { title: 'Windows 设置', hidden: true, noTagsView: true, noCache: true },
} satisfies RouteRecordRaw

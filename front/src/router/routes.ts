import type { RouteRecordRaw } from 'vue-router'

import { Layout } from './layoutView'
import type { AppRouteRecord } from './types'
import { viewAt } from './viewRegistry'

/** Addresses a window without a token may open; every other goes to sign-in first. */
export const whiteList: readonly string[] = [
  '/login',
  '/social-login',
  '/auth-redirect',
  '/bind',
  '/register',
  '/oauthLogin/gitee',
]

// The exam client's own pages are full-window pages; only "/", "/user" and "/redirect" are framed
// by the layout. Pages of later features resolve to the not-found page until they exist.
export const constantRoutes: AppRouteRecord[] = [
  {
    // Vue Router names a route once: the child carries `Redirect`, so the parent stays unnamed.
    path: '/redirect',
    component: Layout,
    meta: { hidden: true, noTagsView: true },
    children: [
      {
        path: '/redirect/:path(.*)',
        name: 'Redirect',
        component: viewAt('Redirect/Redirect.vue'),
        meta: {},
      },
    ],
  },
  {
    path: '/',
    name: 'Home',
    component: Layout,
    redirect: '/index',
    meta: {},
    children: [
      {
        path: 'index',
        name: 'Index',
        component: viewAt('index/index.vue'),
        meta: { title: 'router.home', icon: 'ep:home-filled', noCache: false, affix: true },
      },
    ],
  },
  {
    path: '/user',
    name: 'UserInfo',
    component: Layout,
    meta: { hidden: true },
    children: [
      {
        path: 'profile',
        name: 'Profile',
        component: viewAt('Profile/Index.vue'),
        meta: { canTo: true, hidden: true, noTagsView: false, icon: 'ep:user', title: 'common.profile' },
      },
      {
        path: 'notify-message',
        name: 'MyNotifyMessage',
        component: viewAt('system/notify/my/index.vue'),
        meta: { canTo: true, hidden: true, noTagsView: false, icon: 'ep:message', title: '我的站内信' },
      },
    ],
  },
  {
    path: '/login',
    name: 'Login',
    component: viewAt('Login/index.vue'),
    meta: { hidden: true, title: 'router.login', noTagsView: true },
  },
  {
    path: '/403',
    name: 'NoAccess',
    component: viewAt('Error/403.vue'),
    meta: { hidden: true, title: '403', noTagsView: true },
  },
  {
    path: '/404',
    name: 'NoFound',
    component: viewAt('Error/404.vue'),
    meta: { hidden: true, title: '404', noTagsView: true },
  },
  {
    path: '/500',
    name: 'Error',
    component: viewAt('Error/500.vue'),
    meta: { hidden: true, title: '500', noTagsView: true },
  },
  {
    // Unnamed: after sign-in the menu routes add the named catch-all `404Page`.
    path: '/:pathMatch(.*)*',
    component: viewAt('Error/404.vue'),
    meta: { hidden: true, title: '404', breadcrumb: false },
  },
  examPage('/selfTraining', 'SelfTraining', 'selfTraining/index.vue', '自主训练', 'ep:edit'),
  examPage('/paperPractice', 'PaperPractice', 'paperPractice/index.vue', '练习模式', 'ep:document'),
  examPage(
    '/examPaper/infoEnter',
    'ExamPaperInfoEnter',
    'examPaper/infoEnter/index.vue',
    '考试信息录入',
    'ep:exam',
  ),
  examPage('/wrongBook', 'WrongBook', 'wrongBook/index.vue', '错题集'),
  examPage('/examPaper', 'ExamPaper', 'examPaper/index.vue', '试卷'),
  examPage('/examPaper/confirmPaper', 'ConfirmPaper', 'examPaper/confirmPaper/index.vue', '考试结果'),
  examPage(
    '/selfTraining/trainingList',
    'TrainingList',
    'selfTraining/trainingList/index.vue',
    '试卷列表',
  ),
  examPage('/examPaper/paperInfo', 'PaperInfo', 'examPaper/paperInfo/index.vue', '试卷信息'),
  examPage('/examPaper/scoreDetails', 'ScoreDetail', 'examPaper/scoreDetails/index.vue', '分数明细'),
  examPage('/pictureDialog', 'PictureDialog', 'pictureDialog/index.vue', '弹窗'),
  examPage('/dialog', 'Dialog', 'dialog/index.vue', '弹窗'),
  examPage('/browserSetting', 'BrowserSetting', 'Setting/index.vue', '浏览器设置', 'ep:setting'),
  examPage('/mailSetting', 'mailSetting', 'Email/index.vue', '邮箱', 'ep:setting'),
  examPage(
    '/systemSetting',
    'SystemSetting',
    'WindowsSystemSetting/index.vue',
    'Windows 设置',
    'ep:setting',
  ),
]

/** A full-window page of the exam client; the pages from /wrongBook on share the icon. */
function examPage(
  path: string,
  name: string,
  view: string,
  title: string,
  icon = 'ep:collection',
): AppRouteRecord {
  return { path, name, component: viewAt(view), meta: { title, icon, noTagsView: false } }
}

/** Vue Router's view of our records (they are a structural subset of its raw record). */
export function asRouteRecords(routes: readonly AppRouteRecord[]): RouteRecordRaw[] {
  return routes as unknown as RouteRecordRaw[]
}

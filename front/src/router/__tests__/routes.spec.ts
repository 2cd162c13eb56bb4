import { describe, expect, it } from 'vitest'
import { createMemoryHistory, createRouter } from 'vue-router'

import { Layout } from '../layoutView'
import { flattenRoutes, generateRoute } from '../menuRoutes'
import { asRouteRecords, constantRoutes, whiteList } from '../routes'
import { fallbackView, viewRegistry } from '../viewRegistry'

function makeRouter() {
  return createRouter({ history: createMemoryHistory(), strict: true, routes: asRouteRecords(constantRoutes) })
}

describe('static routes', () => {
  it('name the redirect child only, so the router accepts the table', () => {
    const redirect = constantRoutes.find((route) => route.path === '/redirect')
    expect(redirect).not.toHaveProperty('name')
    expect(redirect?.children?.[0]?.name).toBe('Redirect')
    const router = makeRouter()
    expect(router.resolve('/redirect/system/user').name).toBe('Redirect')
    expect(router.resolve('/redirect/system/user').params.path).toBe('system/user')
  })

  it('keep every route name unique', () => {
    const names = makeRouter()
      .getRoutes()
      .map((route) => route.name)
      .filter((name) => name !== undefined)
    expect(new Set(names).size).toBe(names.length)
  })

  it.each([
    ['/', 'Home'],
    ['/index', 'Index'],
    ['/user/profile', 'Profile'],
    ['/user/notify-message', 'MyNotifyMessage'],
    ['/login', 'Login'],
    ['/403', 'NoAccess'],
    ['/404', 'NoFound'],
    ['/500', 'Error'],
    ['/selfTraining', 'SelfTraining'],
    ['/examPaper/infoEnter', 'ExamPaperInfoEnter'],
    ['/mailSetting', 'mailSetting'],
    ['/systemSetting', 'SystemSetting'],
  ])('resolve %s to %s', (path, name) => {
    expect(makeRouter().resolve(path).name).toBe(name)
  })

  it('send unknown addresses to the unnamed not-found route, a trailing slash included', () => {
    const router = makeRouter()
    for (const address of ['/nowhere', '/login/']) {
      const resolved = router.resolve(address)
      expect(resolved.name).toBeUndefined()
      expect(resolved.meta).toMatchObject({ title: '404', hidden: true, breadcrumb: false })
    }
  })

  it('frame only "/", "/user" and "/redirect" by the layout', () => {
    const framed = constantRoutes.filter((route) => route.component === Layout).map((route) => route.path)
    expect(framed).toEqual(['/redirect', '/', '/user'])
  })

  it('keep the seed sign-in page as the Login page and load every page lazily', () => {
    const login = constantRoutes.find((route) => route.name === 'Login')
    expect(login?.component).toBe(viewRegistry.get('../views/Login/index.vue'))
    for (const route of makeRouter().getRoutes()) {
      const page = route.components?.default
      if (page) expect(typeof page, route.path).toBe('function')
    }
  })

  it('show the not-found page for exam pages this build does not contain yet', () => {
    const examPaper = constantRoutes.find((route) => route.name === 'ExamPaper')
    if (!viewRegistry.has('../views/examPaper/index.vue')) {
      expect(examPaper?.component).toBe(fallbackView())
    }
    expect(examPaper?.meta).toEqual({ title: '试卷', icon: 'ep:collection', noTagsView: false })
  })

  it('list the token-less addresses', () => {
    expect(whiteList).toEqual([
      '/login',
      '/social-login',
      '/auth-redirect',
      '/bind',
      '/register',
      '/oauthLogin/gitee',
    ])
  })

  it('take the menu routes beside them, repeated paths included', () => {
    const router = makeRouter()
    const menus = generateRoute([
      { id: 1, parentId: 0, name: '任务', path: '/exam-task', component: 'task/exam/index' },
      { id: 2, parentId: 0, name: '任务', path: '/exam-task', component: 'task/exam/index' },
    ])
    for (const route of flattenRoutes(menus)) router.addRoute(asRouteRecords([route])[0]!)
    expect(router.resolve('/exam-task').name).toBe('/examTask')
    expect(router.hasRoute('/examTaskParent')).toBe(true)
  })
})

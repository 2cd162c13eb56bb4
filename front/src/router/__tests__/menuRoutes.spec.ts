import { describe, expect, it } from 'vitest'

import { Layout } from '../layoutView'
import { flattenRoutes, generateRoute, joinPath, pathToRouteName } from '../menuRoutes'
import type { AppRouteRecord, MenuNode } from '../types'
import type { LazyView } from '../viewRegistry'
import { buildViewRegistry } from '../viewRegistry'

function page(name: string): LazyView {
  const load = () => Promise.resolve({ name })
  Object.defineProperty(load, 'page', { value: name })
  return load
}

const pages = {
  '../views/Error/404.vue': page('404'),
  '../views/task/exam/index.vue': page('task-exam'),
  '../views/system/user/index.vue': page('system-user'),
  '../views/bpm/processInstance/create/index.vue': page('bpm-create'),
  '../views/system/role/index.vue': page('system-role'),
  '../views/infra/config/index.vue': page('infra-config'),
}
const registry = buildViewRegistry(pages)

function pageOf(route: AppRouteRecord | undefined): string | undefined {
  return (route?.component as unknown as { page?: string } | undefined)?.page
}

function node(fields: Partial<MenuNode> & Pick<MenuNode, 'path'>): MenuNode {
  return { id: 1, parentId: 0, name: 'menu', visible: true, keepAlive: true, ...fields }
}

describe('route names from paths', () => {
  it.each([
    ['/exam-task', '/examTask'],
    ['user-group', 'UserGroup'],
    ['config', 'Config'],
    ['/a-b-c', '/aBC'],
  ])('%s → %s', (path, name) => {
    expect(pathToRouteName(path)).toBe(name)
  })

  it.each([
    ['/system', 'user', '/system/user'],
    ['/system/', 'user', '/system/user'],
    ['/system', '/user', '/system/user'],
  ])('joins %s and %s', (left, right, joined) => {
    expect(joinPath(left, right)).toBe(joined)
  })
})

describe('generateRoute', () => {
  it('frames a top-level leaf with the layout and gives its page to one empty-path child', () => {
    const [frame] = generateRoute(
      [node({ path: '/exam-task', component: 'task/exam/index', name: '考试任务', icon: 'ep:edit' })],
      registry,
    )
    expect(frame).toMatchObject({
      path: '/exam-task',
      name: '/examTaskParent',
      redirect: '',
      meta: { hidden: false },
    })
    expect(frame?.component).toBe(Layout)
    expect(Object.keys(frame?.meta ?? {})).toEqual(['hidden'])
    expect(frame?.children).toHaveLength(1)
    const child = frame?.children?.[0]
    expect(child).toMatchObject({
      path: '',
      name: '/examTask',
      meta: { title: '考试任务', icon: 'ep:edit', alwaysShow: true, hidden: false, noCache: false },
    })
    expect(pageOf(child)).toBe('task-exam')
  })

  it('keeps componentName as the route name and maps visible/keepAlive to hidden/noCache', () => {
    const [route] = generateRoute(
      [
        node({
          parentId: 5,
          path: 'user',
          component: 'system/user/index',
          componentName: 'SystemUser',
          visible: false,
          keepAlive: false,
        }),
      ],
      registry,
    )
    expect(route).toMatchObject({ name: 'SystemUser', meta: { hidden: true, noCache: true, alwaysShow: false } })
    expect(pageOf(route)).toBe('system-user')
  })

  it('builds nested groups with the layout, a first-leaf redirect and their children', () => {
    const tree: MenuNode[] = [
      node({
        path: '/system',
        name: '系统管理',
        children: [
          node({
            id: 2,
            parentId: 1,
            path: 'permission',
            children: [
              node({ id: 3, parentId: 2, path: 'role', component: 'system/role/index', children: [] }),
              node({ id: 4, parentId: 2, path: 'user', component: 'system/user/index' }),
            ],
          }),
        ],
      }),
    ]
    const [system] = generateRoute(tree, registry)
    expect(system?.component).toBe(Layout)
    // First children down to one whose children list is empty: that joined path.
    expect(system?.redirect).toBe('/system/permission/role')
    expect(system?.meta.alwaysShow).toBe(true)
    const permission = system?.children?.[0]
    expect(permission?.component).toBe(Layout)
    expect(permission?.children?.map((child) => child.name)).toEqual(['Role', 'User'])
    // An empty children list: not a group, a page with no children routes.
    const role = permission?.children?.[0]
    expect(pageOf(role)).toBe('system-role')
    expect(role?.children).toEqual([])
    expect(role?.meta.alwaysShow).toBe(false)
  })

  it('gives a group no redirect when its first child has no children list', () => {
    const [group] = generateRoute(
      [node({ path: '/infra', children: [node({ parentId: 1, path: 'config', component: 'infra/config/index' })] })],
      registry,
    )
    expect(group?.component).toBe(Layout)
    expect(group).not.toHaveProperty('redirect')
  })

  it.each([false, null])('respects alwaysShow %s only when absent means true', (alwaysShow) => {
    const [group] = generateRoute(
      [
        node({
          path: '/infra',
          alwaysShow: alwaysShow as boolean,
          children: [node({ parentId: 1, path: 'config', component: 'infra/config/index' })],
        }),
      ],
      registry,
    )
    expect(group?.meta.alwaysShow).toBe(alwaysShow === null)
  })

  it.each(['https://docs.example.org/guide?x=1', 'http://example.org', 'www.example.org'])(
    'wraps the external link %s into /external-link and keeps its address whole',
    (address) => {
      const [wrapper] = generateRoute(
        [node({ parentId: 9, path: address, name: '文档', component: null })],
        registry,
      )
      expect(wrapper).toMatchObject({ path: '/external-link', meta: { name: '文档' } })
      expect(wrapper?.component).toBe(Layout)
      expect(wrapper?.children?.[0]?.path).toBe(address)
      expect(wrapper?.children?.[0]?.component).toBeUndefined()
    },
  )

  it('reads "?type=1" of a component into meta.query and looks up the bare component', () => {
    const [route] = generateRoute(
      [node({ parentId: 3, path: 'create?from=menu', component: 'bpm/processInstance/create/index?type=1' })],
      registry,
    )
    expect(route?.meta.query).toEqual({ type: '1' })
    expect(route?.path).toBe('create')
    expect(pageOf(route)).toBe('bpm-create')
  })

  it('shows the not-found page for a component this build does not contain', () => {
    const [route] = generateRoute(
      [node({ parentId: 3, path: 'gone', component: 'mall/product/spu/index' })],
      registry,
    )
    expect(pageOf(route)).toBe('404')
  })

  it('takes the first registry entry, in code-point order, that contains the component', () => {
    const crowded = buildViewRegistry({
      '../views/system/user/index.vue': page('plain'),
      '../views/bpm/system/user/index.vue': page('bpm'),
      '../views/Error/404.vue': page('404'),
    })
    expect([...crowded.keys()]).toEqual([
      '../views/Error/404.vue',
      '../views/bpm/system/user/index.vue',
      '../views/system/user/index.vue',
    ])
    const [route] = generateRoute([node({ parentId: 3, path: 'user', component: 'system/user/index' })], crowded)
    expect(pageOf(route)).toBe('bpm')
  })

  it('returns nothing for an empty tree', () => {
    expect(generateRoute([], registry)).toEqual([])
  })
})

describe('flattenRoutes', () => {
  const tree: MenuNode[] = [
    node({
      path: '/system',
      children: [
        node({ id: 2, parentId: 1, path: 'user', component: 'system/user/index' }),
        node({
          id: 3,
          parentId: 1,
          path: 'permission',
          children: [
            node({ id: 4, parentId: 3, path: 'role', component: 'system/role/index' }),
            node({
              id: 5,
              parentId: 3,
              path: 'deep',
              children: [node({ id: 6, parentId: 5, path: 'config', component: 'infra/config/index' })],
            }),
          ],
        }),
      ],
    }),
    node({ path: '/infra', children: [node({ parentId: 1, path: 'config2', component: 'infra/config/index' })] }),
  ]

  it('lifts every descendant to a direct child under its full path, two levels at most', () => {
    const [system, infra] = flattenRoutes(generateRoute(tree, registry))
    expect(system?.children?.map((child) => [child.name, child.path])).toEqual([
      ['User', 'user'],
      ['Permission', 'permission'],
      ['Role', '/system/permission/role'],
      ['Deep', '/system/permission/deep'],
      ['Config', '/system/permission/deep/config'],
    ])
    for (const child of system?.children ?? []) expect(child).not.toHaveProperty('children')
    // A top route without grandchildren is left as it is.
    expect(infra?.children?.map((child) => child.path)).toEqual(['config2'])
  })

  it('adds a descendant name only once when menus repeat a path', () => {
    const duplicated: MenuNode[] = [
      node({
        path: '/system',
        children: [
          node({
            id: 2,
            parentId: 1,
            path: 'group',
            children: [
              node({ id: 3, parentId: 2, path: 'role', component: 'system/role/index' }),
              node({ id: 4, parentId: 2, path: 'role', component: 'system/role/index' }),
            ],
          }),
        ],
      }),
    ]
    const [system] = flattenRoutes(generateRoute(duplicated, registry))
    expect(system?.children?.map((child) => child.name)).toEqual(['Group', 'Role'])
  })

  it('does not change the routes it was given', () => {
    const routes = generateRoute(tree, registry)
    const before = JSON.stringify(routes)
    flattenRoutes(routes)
    expect(JSON.stringify(routes)).toBe(before)
  })
})

import { flushPromises, mount } from '@vue/test-utils'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { installFakeServer } from '@/config/axios/__tests__/fakeServer'
import type { RecordedCall } from '@/config/axios/__tests__/fakeServer'

import { ApiSelect, DeptSelect, fillTemplate, isServerPath, optionsOf, parseBody, UserSelect } from '..'

vi.mock('element-plus', async (importOriginal) => ({
  ...(await importOriginal<Record<string, unknown>>()),
  ...(await import('@/config/axios/__tests__/elementPlusMock')),
}))

const users = [
  { id: 1, nickname: '芋头', dept: '教务处' },
  { id: 2, nickname: '小明', dept: null },
]

describe('optionsOf', () => {
  it.each([
    ['plain fields', users, 'nickname', 'id', [{ label: '芋头', value: 1 }, { label: '小明', value: 2 }]],
    [
      'templates',
      users,
      '${nickname}（${dept}）',
      'user-${id}',
      [
        { label: '芋头（教务处）', value: 'user-1' },
        { label: '小明（）', value: 'user-2' },
      ],
    ],
    ['a page record', { list: users, total: 2 }, 'nickname', 'id', [{ label: '芋头', value: 1 }, { label: '小明', value: 2 }]],
    ['a record without list', { total: 0 }, 'label', 'value', []],
    ['nothing', null, 'label', 'value', []],
  ])('%s', (_case, reply, labelField, valueField, options) => {
    expect(optionsOf(reply, labelField, valueField)).toEqual(options)
  })

  it('an unknown field in a template or as a name warns and stays empty', () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {})
    expect(fillTemplate('${nickname}-${missing}', users[0] as Record<string, unknown>)).toBe('芋头-')
    expect(warn).toHaveBeenCalledWith(expect.stringContaining('"missing"'))
    warn.mockClear()
    expect(optionsOf(users, 'name', 'id')).toEqual([
      { label: '', value: 1 },
      { label: '', value: 2 },
    ])
    expect(warn).toHaveBeenCalledWith(expect.stringContaining('"name"'))
    warn.mockRestore()
  })
})

describe('isServerPath', () => {
  it.each([
    ['/system/user/simple-list', true],
    ['system/user/simple-list', true],
    ['/system/user/page?pageNo=1', true],
    ['http://evil.test/steal', false],
    ['https://evil.test/steal', false],
    ['//evil.test/steal', false],
    ['/\\evil.test/steal', false],
    ['javascript:alert(1)', false],
    ['data:text/plain,x', false],
    ['', false],
  ])('%s → %s', (url, allowed) => {
    expect(isServerPath(url)).toBe(allowed)
  })
})

describe('parseBody', () => {
  it.each([
    ['', { body: {} }],
    ['{"type": 1}', { body: { type: 1 } }],
  ])('%j', (data, parsed) => {
    expect(parseBody(data)).toEqual(parsed)
  })

  it.each(['[1]', 'not json', '3'])('%j is refused', (data) => {
    expect(parseBody(data)).toHaveProperty('error')
  })
})

describe('the interface selects', () => {
  let calls: RecordedCall[]
  const replies: Record<string, unknown> = {
    '/system/user/simple-list': users,
    '/system/dept/simple-list': [{ id: 100, name: '教务处' }],
    '/demo/options': { list: [{ code: 'a', title: '甲' }] },
  }

  beforeEach(() => {
    localStorage.clear()
    ;({ calls } = installFakeServer((call) => ({
      body: { code: 0, msg: '', data: replies[call.path.split('?')[0] ?? ''] ?? [] },
    })))
  })

  afterEach(() => {
    vi.restoreAllMocks()
    delete (globalThis as Record<string, unknown>).parseFuncRan
  })

  const labels = (wrapper: ReturnType<typeof mount>) => wrapper.findAll('.el-radio').map((node) => node.text())

  it.each([
    [UserSelect, '/system/user/simple-list', ['芋头', '小明']],
    [DeptSelect, '/system/dept/simple-list', ['教务处']],
  ])('%o loads its own list', async (component, path, shown) => {
    const wrapper = mount(component, { props: { selectType: 'radio' } })
    await vi.waitFor(() => expect(labels(wrapper)).toEqual(shown))
    expect(calls.map((call) => `${call.method} ${call.path}`)).toEqual([`GET ${path}`])
  })

  it('a stored parse function is kept as a property but never run', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {})
    const parseFunc = 'function (reply) { globalThis.parseFuncRan = true; return [] }'
    const wrapper = mount(ApiSelect, {
      props: { url: '/demo/options', labelField: 'title', valueField: 'code', parseFunc, selectType: 'radio' },
    })
    await vi.waitFor(() => expect(labels(wrapper)).toEqual(['甲']))
    expect((globalThis as Record<string, unknown>).parseFuncRan).toBeUndefined()
    expect(wrapper.props('parseFunc')).toBe(parseFunc)
    expect(warn).toHaveBeenCalledWith(expect.stringContaining('不会被执行'))
  })

  it('an absolute address is refused: no request, the placeholders stay', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {})
    const wrapper = mount(ApiSelect, { props: { url: 'http://evil.test/users', selectType: 'radio' } })
    await flushPromises()
    expect(calls).toHaveLength(0)
    expect(labels(wrapper)).toEqual(['选项1', '选项2'])
    expect(error).toHaveBeenCalledWith(expect.stringContaining('http://evil.test/users'))
  })

  it('POST sends the parsed body with the search field when remote', async () => {
    const wrapper = mount(ApiSelect, {
      props: { url: '/demo/options', method: 'POST', data: '{"type": 2}', remote: true, remoteField: 'title', labelField: 'title', valueField: 'code' },
    })
    await vi.waitFor(() => expect(calls).toHaveLength(1))
    expect(calls[0]?.method).toBe('POST')
    expect(JSON.parse(String(calls[0]?.data))).toEqual({ type: 2 })
    wrapper.unmount()
  })

  it('a GET remote search sends the typed text as the search field', async () => {
    const wrapper = mount(ApiSelect, {
      props: { url: '/demo/options', remote: true, remoteField: 'title', labelField: 'title', valueField: 'code' },
    })
    await vi.waitFor(() => expect(calls).toHaveLength(1))
    const select = wrapper.findComponent({ name: 'ElSelect' })
    ;(select.props('remoteMethod') as (query: string) => void)('甲')
    await vi.waitFor(() => expect(calls).toHaveLength(2))
    expect(calls[1]?.query.get('title')).toBe('甲')
  })
})

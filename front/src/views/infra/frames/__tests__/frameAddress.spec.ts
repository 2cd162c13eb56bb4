import { describe, expect, it } from 'vitest'

import { frameAddress } from '../frameAddress'

const SERVER = 'https://exam.xinghe.edu.cn:48080'

describe('the address of a monitoring frame', () => {
  it.each([
    ['a configured web address', 'http://10.0.0.9:8080/druid/index.html', '/druid/index.html', 'http://10.0.0.9:8080/druid/index.html'],
    ['an empty value: the default path on the exam server', '', '/druid/index.html', `${SERVER}/druid/index.html`],
    ['no value', null, '/doc.html', `${SERVER}/doc.html`],
    ['blanks only', '  ', '/admin/applications', `${SERVER}/admin/applications`],
    ['a configured path on the exam server', '/swagger-ui/index.html', '/doc.html', `${SERVER}/swagger-ui/index.html`],
    ['a build setting as the default', '', 'http://trace.xinghe.edu.cn:8080', 'http://trace.xinghe.edu.cn:8080'],
  ])('%s', (_case, configured, fallback, url) => {
    expect(frameAddress(configured, fallback, SERVER)).toEqual({ ok: true, url })
  })

  it('resolves against a server address written with a trailing slash', () => {
    expect(frameAddress('', '/doc.html', `${SERVER}/`)).toEqual({ ok: true, url: `${SERVER}/doc.html` })
  })

  it.each([
    ['javascript:alert(1)', '地址无效：javascript:alert(1)'],
    ['//evil.example/x', '地址无效：//evil.example/x'],
    ['data:text/html,<b>x</b>', '地址无效：data:text/html,<b>x</b>'],
  ])('never frames %j', (configured, reason) => {
    expect(frameAddress(configured, '/doc.html', SERVER)).toEqual({ ok: false, reason })
  })

  it('says so when neither a value nor a default exists', () => {
    expect(frameAddress('', '', SERVER)).toEqual({ ok: false, reason: '未配置地址' })
  })
})

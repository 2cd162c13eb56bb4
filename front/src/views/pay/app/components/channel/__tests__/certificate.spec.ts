import { describe, expect, it } from 'vitest'

import { MAX_CERTIFICATE_BYTES, base64Part, certificateExtension, certificateRefusal } from '../certificate'

describe('certificate files', () => {
  it.each([
    ['appCert.crt', '.crt'],
    ['root.2024.crt', '.2024'],
    ['apiclient_key.pem', '.pem'],
    ['noextension', ''],
  ])('reads the extension of %s as %s', (name, extension) => {
    expect(certificateExtension(name)).toBe(extension)
  })

  it.each([
    ['a .pem where .crt is expected', { name: 'alipayCert.pem', size: 1200 }, '.crt', '请上传指定格式".crt"文件'],
    ['a name with two dots', { name: 'root.2024.crt', size: 1200 }, '.crt', '请上传指定格式".crt"文件'],
    ['exactly 2 MB', { name: 'appCert.crt', size: MAX_CERTIFICATE_BYTES }, '.crt', '文件大小超过 2MB'],
    ['3 MB', { name: 'appCert.crt', size: 3 * 1024 * 1024 }, '.crt', '文件大小超过 2MB'],
    ['a wrong extension before its size', { name: 'big.pem', size: 3 * 1024 * 1024 }, '.p12', '请上传指定格式".p12"文件'],
    ['just under 2 MB', { name: 'apiclient_cert.p12', size: MAX_CERTIFICATE_BYTES - 1 }, '.p12', undefined],
    ['a small pem key', { name: 'apiclient_key.pem', size: 1700 }, '.pem', undefined],
  ])('refuses or admits %s', (_case, file, expected, refusal) => {
    expect(certificateRefusal(file, expected)).toBe(refusal)
  })

  it('keeps only the Base64 part of a data URL', () => {
    expect(base64Part('data:application/x-pkcs12;base64,MIIKAgEDMA==')).toBe('MIIKAgEDMA==')
    expect(base64Part('not a data url')).toBe('')
  })
})

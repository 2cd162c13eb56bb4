import { describe, expect, it } from 'vitest'

import { clearOtherSettings, domainRequired, storageFields, toFormData, toRecord } from '../storageFields'
import type { FileConfigFormData } from '../storageFields'

describe('the settings of a storage', () => {
  it.each([
    [10, ['basePath', 'domain'], true],
    [11, ['basePath', 'host', 'port', 'username', 'password', 'mode', 'domain'], true],
    [12, ['basePath', 'host', 'port', 'username', 'password', 'domain'], true],
    [20, ['endpoint', 'bucket', 'accessKey', 'accessSecret', 'domain'], false],
    [1, ['domain'], true],
    [undefined, [], true],
  ])('storage %s shows %j (domain required: %s)', (storage, fields, required) => {
    expect(storageFields(storage)).toEqual(fields)
    expect(domainRequired(storage)).toBe(required)
  })

  it('saves only the chosen storage settings, and reads them back flat', () => {
    const form: FileConfigFormData = { id: 3, name: 'FTP', storage: 12, remark: '', host: 'h', port: 22, mode: 'Active', bucket: 'b' }
    expect(toRecord(form)).toEqual({ id: 3, name: 'FTP', storage: 12, remark: '', master: undefined, createTime: undefined, config: { host: 'h', port: 22 } })
    expect(toFormData({ id: 3, name: 'FTP', storage: 12, remark: '', config: { host: 'h' } })).toEqual({ id: 3, name: 'FTP', storage: 12, remark: '', host: 'h' })
  })

  it('empties the settings the new storage does not use when the storage changes', () => {
    const form: FileConfigFormData = { name: 'x', storage: 20, remark: '', host: 'h', mode: 'Passive', bucket: 'b', domain: 'd' }
    clearOtherSettings(form)
    expect(form).toEqual({ name: 'x', storage: 20, remark: '', bucket: 'b', domain: 'd' })
  })
})

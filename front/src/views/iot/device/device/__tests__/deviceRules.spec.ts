import { describe, expect, it } from 'vitest'

import {
  checkDeviceName,
  checkNickname,
  checkSerialNumber,
  DEVICE_NAME_MESSAGE,
  importSummaryLines,
  NICKNAME_CHARS_MESSAGE,
  NICKNAME_LENGTH_MESSAGE,
  nicknameLength,
} from '../deviceRules'

describe('device rules', () => {
  it.each([
    ['abcd', undefined],
    ['lab_env:01@a.b-c', undefined],
    ['abc', DEVICE_NAME_MESSAGE],
    ['a'.repeat(33), DEVICE_NAME_MESSAGE],
    ['设备一号', DEVICE_NAME_MESSAGE],
    ['', 'DeviceName 不能为空'],
  ])('DeviceName %j', (value, expected) => {
    expect(checkDeviceName(value)).toBe(expected)
  })

  it.each([
    ['实训', undefined],
    ['实', NICKNAME_LENGTH_MESSAGE],
    ['かな', undefined],
    ['', NICKNAME_LENGTH_MESSAGE],
    [undefined, undefined],
    ['abc', NICKNAME_LENGTH_MESSAGE],
    ['实训-1', NICKNAME_CHARS_MESSAGE],
    ['实'.repeat(32), undefined],
    ['实'.repeat(33), NICKNAME_LENGTH_MESSAGE],
  ])('remark name %j', (value, expected) => {
    expect(checkNickname(value)).toBe(expected)
  })

  it('counts ideographs and kana twice', () => {
    expect(nicknameLength('实训a_カ')).toBe(8)
  })

  it.each([
    ['SN-2024_01', undefined],
    ['SN 01', '序列号只能包含字母、数字、中划线和下划线'],
    ['', undefined],
  ])('serial number %j', (value, expected) => {
    expect(checkSerialNumber(value)).toBe(expected)
  })

  it('the import summary lists every name as plain text', () => {
    expect(
      importSummaryLines({ createDeviceNames: ['a1'], updateDeviceNames: [], failureDeviceNames: { '<b>x</b>': '产品不存在' } }),
    ).toEqual(['上传成功数量：1;', '< a1 >', '更新成功数量：0;', '更新失败数量：1;', '< <b>x</b>: 产品不存在 >'])
  })
})

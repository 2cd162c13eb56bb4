import { describe, expect, it } from 'vitest'

import { hasUser } from '../log/smsLog'
import { channelLabel } from '../smsChannels'

describe('channelLabel', () => {
  it.each([
    [{ signature: '星河职校', code: 'ALIYUN' }, '阿里云', '星河职校【 阿里云】'],
    [{ signature: '星河教务', code: 'TENCENT' }, '腾讯云', '星河教务【 腾讯云】'],
    [{ signature: '调试', code: 'UNKNOWN' }, '', '调试【 】'],
  ])('%j with the code label %j reads %j', (channel, codeLabel, label) => {
    expect(channelLabel(channel, codeLabel)).toBe(label)
  })
})

describe('hasUser', () => {
  it.each([
    [{ userType: 1, userId: 5 }, true],
    [{ userType: null, userId: 5 }, false],
    [{ userType: 2, userId: null }, false],
    [{ userType: undefined, userId: undefined }, false],
    [{ userType: 1, userId: 0 }, true],
  ])('%j names a user: %s', (log, named) => {
    expect(hasUser(log)).toBe(named)
  })
})

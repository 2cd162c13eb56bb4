import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'

import { useSettingsStore } from '@/store/modules/settings'

import { buildKaodianRecord, upsertKaodianRecord } from '../kaodianRecord'
import type { CategoryRecorder } from '../recorder'
import {
  updateAppsSetting,
  updateCortanaSetting,
  updateDevicesSetting,
  updateMultitaskingSetting,
  updateNetworkSetting,
  updatePersonalizationSetting,
  updatePhoneSetting,
  updatePrivacySetting,
  updateSearchSetting,
  updateSystemSetting,
  updateTimeSetting,
  updateWindowsSetting,
} from '../recorder'

beforeEach(() => {
  setActivePinia(createPinia())
  vi.spyOn(console, 'info').mockImplementation(() => undefined)
})

describe('buildKaodianRecord', () => {
  it.each([
    [true, 'Windows设置系统-夜间模式: 开启', 'windows@system@nightMode@true'],
    [false, 'Windows设置系统-夜间模式: 关闭', 'windows@system@nightMode@false'],
    [0, 'Windows设置系统-夜间模式: 0', 'windows@system@nightMode@0'],
    [12.5, 'Windows设置系统-夜间模式: 12.5', 'windows@system@nightMode@12.5'],
    ['横向(翻转)', 'Windows设置系统-夜间模式: 横向(翻转)', 'windows@system@nightMode@横向(翻转)'],
    ['', 'Windows设置系统-夜间模式: ', 'windows@system@nightMode@'],
  ])('writes %j as %s / %s', (value, contentIn, content) => {
    expect(buildKaodianRecord('系统', '夜间模式', 'system', 'nightMode', value)).toEqual({
      contentIn,
      content,
      scoreRate: '1',
    })
  })
})

describe('upsertKaodianRecord', () => {
  const record = (item: string, value: string) =>
    buildKaodianRecord('系统', item, 'system', item, value)

  it('replaces the record of the same setting in place and appends new settings', () => {
    const list = [record('a', '1'), record('b', '1'), record('c', '1')]
    upsertKaodianRecord(list, record('b', '2'), 'windows@system@b@')
    upsertKaodianRecord(list, record('d', '1'), 'windows@system@d@')
    expect(list.map((entry) => entry.content)).toEqual([
      'windows@system@a@1',
      'windows@system@b@2',
      'windows@system@c@1',
      'windows@system@d@1',
    ])
  })

  it('does not take a setting whose key merely starts with another key for the same', () => {
    const list = [record('scale', '1')]
    upsertKaodianRecord(list, record('scaleLevel', '2'), 'windows@system@scaleLevel@')
    expect(list).toHaveLength(2)
  })
})

describe('updateWindowsSetting', () => {
  it('keeps one record per setting in the store, at the place of its first change', () => {
    const store = useSettingsStore()
    updateWindowsSetting('系统', '夜间模式', 'system', 'nightMode', false)
    updateWindowsSetting('系统', '旋转锁定', 'system', 'rotationLock', false)
    updateWindowsSetting('系统', '夜间模式', 'system', 'nightMode', true)
    expect(store.settingsFormList).toEqual([
      { contentIn: 'Windows设置系统-夜间模式: 开启', content: 'windows@system@nightMode@true', scoreRate: '1' },
      { contentIn: 'Windows设置系统-旋转锁定: 关闭', content: 'windows@system@rotationLock@false', scoreRate: '1' },
    ])
  })

  it('keeps the same item key of different categories apart', () => {
    const store = useSettingsStore()
    updateSystemSetting('项', 'item', 1)
    updatePersonalizationSetting('项', 'item', 2)
    expect(store.settingsFormList.map((entry) => entry.content)).toEqual([
      'windows@system@item@1',
      'windows@personalization@item@2',
    ])
  })

  it('is emptied by clearSettingData', () => {
    const store = useSettingsStore()
    updateSystemSetting('夜间模式', 'nightMode', false)
    store.clearSettingData()
    expect(store.settingsFormList).toEqual([])
  })
})

describe('category wrappers', () => {
  it.each<[string, CategoryRecorder, string, string]>([
    ['system', updateSystemSetting, '系统', 'system'],
    ['devices', updateDevicesSetting, '设备', 'devices'],
    ['network', updateNetworkSetting, '网络和Internet', 'network'],
    ['personalization', updatePersonalizationSetting, '个性化', 'personalization'],
    ['apps', updateAppsSetting, '应用', 'apps'],
    ['time', updateTimeSetting, '时间和语言', 'time'],
    ['search', updateSearchSetting, '搜索', 'search'],
    ['cortana', updateCortanaSetting, 'Cortana', 'cortana'],
    ['privacy', updatePrivacySetting, '隐私', 'privacy'],
    ['phone', updatePhoneSetting, '手机', 'phone'],
    ['multitasking', updateMultitaskingSetting, '多任务', 'multitasking'],
  ])('%s records under its own title and key', (_name, wrapper, title, key) => {
    wrapper('标签', 'itemKey', 'v')
    expect(useSettingsStore().settingsFormList).toEqual([
      { contentIn: `Windows设置${title}-标签: v`, content: `windows@${key}@itemKey@v`, scoreRate: '1' },
    ])
  })
})

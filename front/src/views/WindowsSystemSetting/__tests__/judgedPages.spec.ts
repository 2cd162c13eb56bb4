import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import type { Component } from 'vue'

import BackgroundDetail from '../categories/personalization/BackgroundDetail.vue'
import ClipboardDetail from '../categories/system/ClipboardDetail.vue'
import DisplayDetail from '../categories/system/DisplayDetail.vue'
import MultitaskingDetail from '../categories/system/MultitaskingDetail.vue'
import NotificationDetail from '../categories/system/NotificationDetail.vue'
import PowerSleepDetail from '../categories/system/PowerSleepDetail.vue'
import SoundDetail from '../categories/system/SoundDetail.vue'
import type { PageAction } from './pageDriver'
import { act, mountPage, recordedList } from './pageDriver'

beforeEach(() => {
  vi.spyOn(console, 'info').mockImplementation(() => undefined)
})
afterEach(() => {
  document.body.innerHTML = ''
  vi.useRealTimers()
})

/** [contentIn, content] of one expected record; scoreRate is always "1". */
type Expected = [string, string]

interface Case {
  name: string
  page: Component
  actions: PageAction[]
  records: Expected[]
}

const sys = (label: string, key: string, shown: string, value: string): Expected => [
  `Windows设置系统-${label}: ${shown}`,
  `windows@system@${key}@${value}`,
]
const multi = (label: string, key: string, shown: string, value: string): Expected => [
  `Windows设置多任务-${label}: ${shown}`,
  `windows@multitasking@${key}@${value}`,
]
const pers = (label: string, key: string, value: string): Expected => [
  `Windows设置个性化-${label}: ${value}`,
  `windows@personalization@${key}@${value}`,
]

const cases: Case[] = [
  // Display
  { name: 'night mode off', page: DisplayDetail, actions: [{ kind: 'toggle', test: 'nightMode' }], records: [sys('夜间模式', 'nightMode', '关闭', 'false')] },
  { name: 'scale 125', page: DisplayDetail, actions: [{ kind: 'select', test: 'scaleLevel', value: 125 }], records: [sys('缩放级别', 'scaleLevel', '125%', '125%')] },
  { name: 'resolution', page: DisplayDetail, actions: [{ kind: 'select', test: 'resolution', value: '1680x1050' }], records: [sys('显示分辨率', 'resolution', '1680x1050', '1680x1050')] },
  {
    name: 'orientation by label, replaced in place',
    page: DisplayDetail,
    actions: [
      { kind: 'select', test: 'orientation', value: 'landscape-flipped' },
      { kind: 'toggle', test: 'rotationLock' },
      { kind: 'select', test: 'orientation', value: 'landscape' },
    ],
    records: [sys('屏幕方向', 'orientation', '横向', '横向'), sys('旋转锁定', 'rotationLock', '关闭', 'false')],
  },
  { name: 'orientation flipped', page: DisplayDetail, actions: [{ kind: 'select', test: 'orientation', value: 'landscape-flipped' }], records: [sys('屏幕方向', 'orientation', '横向(翻转)', '横向(翻转)')] },
  // Sound
  {
    name: 'volume drag leaves the last value',
    page: SoundDetail,
    actions: [{ kind: 'slide', value: 60 }, { kind: 'slide', value: 70 }, { kind: 'slide', value: 73 }],
    records: [sys('主音量', 'masterVolume', '73%', '73%')],
  },
  { name: 'speaker troubleshooter', page: SoundDetail, actions: [{ kind: 'click', test: 'testSpeaker' }], records: [sys('扬声器疑难解答', 'testSpeaker', '已执行', '已执行')] },
  { name: 'microphone troubleshooter', page: SoundDetail, actions: [{ kind: 'click', test: 'testMicrophone' }], records: [sys('麦克风疑难解答', 'testMicrophone', '已执行', '已执行')] },
  { name: 'speaker properties', page: SoundDetail, actions: [{ kind: 'click', test: 'speakerProperties' }], records: [sys('扬声器设备属性', 'speakerProperties', '已打开', '已打开')] },
  { name: 'microphone properties', page: SoundDetail, actions: [{ kind: 'click', test: 'microphoneProperties' }], records: [sys('麦克风设备属性', 'microphoneProperties', '已打开', '已打开')] },
  { name: 'device manager (input side)', page: SoundDetail, actions: [{ kind: 'click', test: 'soundDeviceManager2' }], records: [sys('管理声音设备', 'soundDeviceManager', '已打开', '已打开')] },
  // Notifications
  { name: 'main switch', page: NotificationDetail, actions: [{ kind: 'toggle', test: 'notificationsEnabled' }], records: [sys('通知总开关', 'notificationsEnabled', '关闭', 'false')] },
  { name: 'lock screen', page: NotificationDetail, actions: [{ kind: 'check', test: 'showOnLockScreen', value: false }], records: [sys('锁屏界面显示通知', 'showOnLockScreen', '关闭', 'false')] },
  { name: 'reminders', page: NotificationDetail, actions: [{ kind: 'check', test: 'showRemindersAndVoip', value: false }], records: [sys('锁屏界面显示提醒和VoIP来电', 'showRemindersAndVoip', '关闭', 'false')] },
  { name: 'sounds', page: NotificationDetail, actions: [{ kind: 'check', test: 'playNotificationSounds', value: false }], records: [sys('通知播放声音', 'playNotificationSounds', '关闭', 'false')] },
  { name: 'welcome', page: NotificationDetail, actions: [{ kind: 'check', test: 'showWelcomeExperience', value: true }], records: [sys('显示欢迎Windows体验', 'showWelcomeExperience', '开启', 'true')] },
  { name: 'tips', page: NotificationDetail, actions: [{ kind: 'check', test: 'showWindowsTips', value: true }], records: [sys('获取Windows提示和建议', 'showWindowsTips', '开启', 'true')] },
  { name: 'quick actions', page: NotificationDetail, actions: [{ kind: 'click', test: 'editQuickActions' }], records: [sys('编辑快速操作', 'editQuickActions', '已打开', '已打开')] },
  { name: 'focus assist button', page: NotificationDetail, actions: [{ kind: 'click', test: 'focusAssistSettings' }], records: [sys('专注助手设置', 'focusAssistSettings', '已打开', '已打开')] },
  { name: 'sender row', page: NotificationDetail, actions: [{ kind: 'click', test: 'senderSettings_settings' }], records: [sys('发送者设置-设置', 'senderSettings_settings', '已打开', '已打开')] },
  { name: 'sender switch only', page: NotificationDetail, actions: [{ kind: 'toggle', test: 'sender_settings' }], records: [sys('通知发送者-设置', 'sender_settings', '关闭', 'false')] },
  // Power
  { name: 'screen 2 hours in minutes', page: PowerSleepDetail, actions: [{ kind: 'select', test: 'screenTimeoutPlugged', value: 120 }], records: [sys('屏幕超时(接通电源)', 'screenTimeoutPlugged', '120分钟', '120分钟')] },
  { name: 'sleep never', page: PowerSleepDetail, actions: [{ kind: 'select', test: 'sleepTimeoutPlugged', value: 'never' }], records: [sys('睡眠超时(接通电源)', 'sleepTimeoutPlugged', '从不', '从不')] },
  { name: 'sleep 5 minutes', page: PowerSleepDetail, actions: [{ kind: 'select', test: 'sleepTimeoutPlugged', value: 5 }], records: [sys('睡眠超时(接通电源)', 'sleepTimeoutPlugged', '5分钟', '5分钟')] },
  // Multitasking: the shared action record first, then the control's own
  { name: 'snap off', page: MultitaskingDetail, actions: [{ kind: 'toggle', test: 'snapWindows' }], records: [multi('贴靠窗口更新', 'action', '关闭', '关闭'), multi('贴靠窗口', 'snapWindows', '关闭', 'false')] },
  {
    name: 'snap off and on',
    page: MultitaskingDetail,
    actions: [{ kind: 'toggle', test: 'snapWindows' }, { kind: 'toggle', test: 'snapWindows' }],
    records: [multi('贴靠窗口更新', 'action', '开启', '开启'), multi('贴靠窗口', 'snapWindows', '开启', 'true')],
  },
  { name: 'auto adjust', page: MultitaskingDetail, actions: [{ kind: 'check', test: 'autoAdjustWindows', value: false }], records: [multi('自动调整窗口更新', 'action', '关闭', 'false'), multi('自动调整窗口大小', 'autoAdjustWindows', '关闭', 'false')] },
  { name: 'snap assist', page: MultitaskingDetail, actions: [{ kind: 'check', test: 'showSnapAssist', value: false }], records: [multi('贴靠助手更新', 'action', '关闭', 'false'), multi('显示贴靠助手', 'showSnapAssist', '关闭', 'false')] },
  { name: 'adjacent', page: MultitaskingDetail, actions: [{ kind: 'check', test: 'adjustOtherWindows', value: false }], records: [multi('相邻窗口调整更新', 'action', '关闭', 'false'), multi('调整相邻窗口', 'adjustOtherWindows', '关闭', 'false')] },
  { name: 'timeline', page: MultitaskingDetail, actions: [{ kind: 'toggle', test: 'showTimelineSuggestions' }], records: [multi('时间线建议更新', 'action', '开启', '开启'), multi('时间线建议', 'showTimelineSuggestions', '开启', 'true')] },
  { name: 'taskbar', page: MultitaskingDetail, actions: [{ kind: 'select', test: 'taskbarWindowDisplay', value: 'all' }], records: [multi('任务栏显示更新', 'action', 'all', 'all'), multi('任务栏窗口显示', 'taskbarWindowDisplay', 'all', 'all')] },
  {
    name: 'action record describes the last change',
    page: MultitaskingDetail,
    actions: [{ kind: 'toggle', test: 'showTimelineSuggestions' }, { kind: 'select', test: 'taskbarWindowDisplay', value: 'all' }],
    records: [
      multi('任务栏显示更新', 'action', 'all', 'all'),
      multi('时间线建议', 'showTimelineSuggestions', '开启', 'true'),
      multi('任务栏窗口显示', 'taskbarWindowDisplay', 'all', 'all'),
    ],
  },
  // Clipboard
  { name: 'history', page: ClipboardDetail, actions: [{ kind: 'toggle', test: 'clipboardHistory' }], records: [sys('剪贴板历史记录', 'clipboardHistory', '关闭', 'false')] },
  { name: 'sync', page: ClipboardDetail, actions: [{ kind: 'click', test: 'crossDeviceSync' }], records: [sys('跨设备同步', 'crossDeviceSync', '已开始', '已开始')] },
  { name: 'privacy', page: ClipboardDetail, actions: [{ kind: 'click', test: 'privacyStatement' }], records: [sys('隐私声明', 'privacyStatement', '已打开', '已打开')] },
  { name: 'clear', page: ClipboardDetail, actions: [{ kind: 'click', test: 'clearClipboard' }], records: [sys('清除剪贴板数据', 'clearClipboard', '已执行', '已执行')] },
  // Background
  {
    name: 'another picture',
    page: BackgroundDetail,
    actions: [{ kind: 'click', test: 'picture-2' }],
    records: [pers('选择背景图片', 'selectImage', '/images/underwater.jpg'), pers('背景图片', 'backgroundImage', '/images/underwater.jpg')],
  },
  { name: 'the selected picture again', page: BackgroundDetail, actions: [{ kind: 'click', test: 'picture-0' }], records: [pers('选择背景图片', 'selectImage', '/images/beach-cave.jpg')] },
  { name: 'fit', page: BackgroundDetail, actions: [{ kind: 'select', test: 'imageFit', value: 'tile' }], records: [pers('图片适合度', 'imageFit', '平铺')] },
  {
    name: 'solid colour',
    page: BackgroundDetail,
    actions: [{ kind: 'select', test: 'backgroundType', value: 'solid' }, { kind: 'click', test: 'color-#FF8C00' }],
    records: [pers('背景类型', 'backgroundType', '纯色'), pers('选择背景颜色', 'selectColor', '#FF8C00'), pers('背景颜色', 'backgroundColor', '#FF8C00')],
  },
  { name: 'slideshow', page: BackgroundDetail, actions: [{ kind: 'select', test: 'backgroundType', value: 'slideshow' }], records: [pers('背景类型', 'backgroundType', '幻灯片放映')] },
]

describe('judged controls', () => {
  it.each(cases)('$name', async ({ page, actions, records }) => {
    const wrapper = mountPage(page)
    for (const action of actions) await act(wrapper, action)
    expect(recordedList()).toEqual(
      records.map(([contentIn, content]) => ({ contentIn, content, scoreRate: '1' })),
    )
    wrapper.unmount()
  })

  it('records nothing for a page that is only shown', () => {
    for (const page of [DisplayDetail, SoundDetail, NotificationDetail, PowerSleepDetail, MultitaskingDetail, ClipboardDetail, BackgroundDetail]) {
      mountPage(page).unmount()
      expect(recordedList()).toEqual([])
    }
  })
})

describe('page behaviour around the records', () => {
  it('hides the check boxes and senders when notifications are off, keeping earlier records', async () => {
    const wrapper = mountPage(NotificationDetail)
    await act(wrapper, { kind: 'check', test: 'showOnLockScreen', value: false })
    await act(wrapper, { kind: 'toggle', test: 'notificationsEnabled' })
    expect(wrapper.find('[data-test="showOnLockScreen"]').exists()).toBe(false)
    expect(wrapper.find('[data-test="senderSettings_settings"]').exists()).toBe(false)
    expect(recordedList().map((record) => record.content)).toEqual([
      'windows@system@showOnLockScreen@false',
      'windows@system@notificationsEnabled@false',
    ])
  })

  it('hides the snap check boxes while snapping is off', async () => {
    const wrapper = mountPage(MultitaskingDetail)
    await act(wrapper, { kind: 'toggle', test: 'snapWindows' })
    expect(wrapper.find('[data-test="autoAdjustWindows"]').exists()).toBe(false)
  })

  it('opens the speaker properties after recording and comes back to the page', async () => {
    const wrapper = mountPage(SoundDetail)
    await act(wrapper, { kind: 'click', test: 'speakerProperties' })
    expect(wrapper.text()).toContain('空间音效')
    await wrapper.get('.ws-back').trigger('click')
    expect(wrapper.find('[data-test="masterVolume"]').exists()).toBe(true)
  })

  it('runs the microphone test for 3 seconds or until toggled again', async () => {
    vi.useFakeTimers()
    const wrapper = mountPage(SoundDetail)
    const fill = () => (wrapper.get('.mic-level .ws-bar__fill').element as HTMLElement).style.width
    await wrapper.get('[data-test="testMicrophone"]').trigger('click')
    await vi.advanceTimersByTimeAsync(100)
    expect(parseFloat(fill())).toBeGreaterThanOrEqual(10)
    await vi.advanceTimersByTimeAsync(3000)
    expect(fill()).toBe('0%')
    await wrapper.get('[data-test="testMicrophone"]').trigger('click')
    await vi.advanceTimersByTimeAsync(200)
    expect(parseFloat(fill())).toBeGreaterThanOrEqual(10)
    await wrapper.get('[data-test="testMicrophone"]').trigger('click')
    expect(fill()).toBe('0%')
  })

  it('shows the picture grid only for pictures and the colour grid only for solid', async () => {
    const wrapper = mountPage(BackgroundDetail)
    expect(wrapper.find('[data-test="picture-0"]').exists()).toBe(true)
    expect(wrapper.find('[data-test="color-#FF8C00"]').exists()).toBe(false)
    await act(wrapper, { kind: 'select', test: 'backgroundType', value: 'solid' })
    expect(wrapper.find('[data-test="picture-0"]').exists()).toBe(false)
    expect(wrapper.findAll('.swatch')).toHaveLength(39)
    const preview = wrapper.get('[data-test="preview"]').element as HTMLElement
    expect(preview.style.backgroundColor).toBe('rgb(209, 52, 56)')
  })
})

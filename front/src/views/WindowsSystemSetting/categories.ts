// The categories of the settings window, their navigation lists and the related links.

import accountIcon from './assets/categories/account.png'
import applicationIcon from './assets/categories/application.png'
import devicesIcon from './assets/categories/devices.png'
import easyIcon from './assets/categories/easy.png'
import gamesIcon from './assets/categories/games.png'
import networkIcon from './assets/categories/network.png'
import personalizationIcon from './assets/categories/personalization.png'
import phoneIcon from './assets/categories/phone.png'
import privacyIcon from './assets/categories/privacy.png'
import searchIcon from './assets/categories/search.png'
import securityIcon from './assets/categories/security.png'
import systemIcon from './assets/categories/system.png'
import timeIcon from './assets/categories/time.png'
import { createLetterIcon } from './letterIcon'

export interface NavItem {
  key: string
  label: string
  icon: string
}

export interface SettingsCategory {
  id: string
  title: string
  description: string
  icon: string
  navItems: NavItem[]
}

/** The nav key of a category's overview, shown when no nav item is chosen. */
export const MAIN_NAV = 'main'

// Nav items that share the picture of their category; the rest get letter icons.
const NAV_PICTURES: Readonly<Record<string, string>> = {
  display: systemIcon,
  sound: systemIcon,
}

function navItems(entries: readonly (readonly [string, string])[]): NavItem[] {
  return entries.map(([key, label]) => ({
    key,
    label,
    icon: NAV_PICTURES[key] ?? createLetterIcon(label),
  }))
}

export const settingsCategories: readonly SettingsCategory[] = [
  {
    id: 'system',
    title: '系统',
    description: '显示、声音、通知、电源',
    icon: systemIcon,
    navItems: navItems([
      ['display', '显示'],
      ['sound', '声音'],
      ['notifications', '通知和操作'],
      ['focus-assist', '专注助手'],
      ['power', '电源和睡眠'],
      ['storage', '存储'],
      ['tablet-mode', '平板模式'],
      ['multitasking', '多任务处理'],
      ['projection', '投影到此电脑'],
      ['shared-experience', '体验共享'],
      ['clipboard', '剪贴板'],
      ['remote-desktop', '远程桌面'],
      ['about', '关于'],
    ]),
  },
  {
    id: 'devices',
    title: '设备',
    description: '蓝牙、打印机、鼠标',
    icon: devicesIcon,
    navItems: navItems([
      ['bluetooth', '蓝牙和其他设备'],
      ['printers', '打印机和扫描仪'],
      ['mouse', '鼠标'],
      ['typing', '输入'],
      ['pen', '笔和Windows Ink'],
      ['autoplay', '自动播放'],
      ['usb', 'USB'],
    ]),
  },
  {
    id: 'phone',
    title: '手机',
    description: '连接Android设备和iPhone',
    icon: phoneIcon,
    navItems: [],
  },
  {
    id: 'network',
    title: '网络和Internet',
    description: 'Wi-Fi、飞行模式、VPN',
    icon: networkIcon,
    navItems: navItems([
      ['status', '状态'],
      ['ethernet', '以太网'],
      ['dialup', '拨号'],
      ['vpn', 'VPN'],
      ['dataUsage', '数据使用量'],
      ['proxy', '代理'],
    ]),
  },
  {
    id: 'personalization',
    title: '个性化',
    description: '背景、锁屏、颜色',
    icon: personalizationIcon,
    navItems: navItems([
      ['background', '背景'],
      ['colors', '颜色'],
      ['lock-screen', '锁屏界面'],
      ['themes', '主题'],
      ['fonts', '字体'],
      ['start', '开始'],
      ['taskbar', '任务栏'],
    ]),
  },
  {
    id: 'application',
    title: '应用',
    description: '卸载、默认应用、可选功能',
    icon: applicationIcon,
    navItems: [],
  },
  {
    id: 'account',
    title: '账户',
    description: '你的账户、电子邮件、同步设置、工作、家庭',
    icon: accountIcon,
    navItems: [],
  },
  {
    id: 'time',
    title: '时间和语言',
    description: '语音、区域、日期',
    icon: timeIcon,
    navItems: navItems([
      ['date', '日期和时间'],
      ['region', '区域'],
      ['language', '语言'],
      ['speech', '语音'],
    ]),
  },
  {
    id: 'games',
    title: '游戏',
    description: '游戏栏、截屏、直播、游戏模式',
    icon: gamesIcon,
    navItems: [],
  },
  {
    id: 'easy',
    title: '轻松使用',
    description: '讲述人、放大镜、高对比度',
    icon: easyIcon,
    navItems: [],
  },
  {
    id: 'search',
    title: '搜索',
    description: '查找我的文件、权限',
    icon: searchIcon,
    navItems: [],
  },
  {
    id: 'contana',
    title: 'Contana',
    description: 'Contana语言、权限、通知',
    icon: createLetterIcon('C'),
    navItems: [],
  },
  {
    id: 'privacy',
    title: '隐私',
    description: '位置、相机、麦克风',
    icon: privacyIcon,
    navItems: [],
  },
  {
    id: 'security',
    title: '更新和安全',
    description: 'Windows更新、恢复、备份',
    icon: securityIcon,
    navItems: navItems([
      ['windows_update', 'Windows更新'],
      ['delivery_optimization', '传递优化'],
      ['windows_security', 'Windows安全中心'],
      ['backup', '备份'],
      ['troubleshoot', '疑难解答'],
      ['recovery', '恢复'],
      ['activation', '激活'],
      ['find_my_device', '查找我的设备'],
      ['developer_options', '开发者选项'],
      ['windows_insider_program', 'Windows预览体验计划'],
    ]),
  },
]

/** Shown and searchable, but not opened: the simulation has no pages for them. */
export const disabledCategories: readonly string[] = [
  'phone',
  'application',
  'account',
  'games',
  'easy',
  'search',
  'contana',
  'privacy',
]

/** The inert links of the "相关设置" column, per openable category. */
export const relatedSettings: Readonly<Record<string, readonly string[]>> = {
  system: ['设备管理器', '系统信息', '高级系统设置', '系统保护'],
  devices: ['设备和打印机', '鼠标设置', '键盘设置', '硬件疑难解答'],
  network: ['网络和共享中心', '更改适配器设置', 'Windows 防火墙', '网络疑难解答'],
  personalization: ['Microsoft Store 中的主题', '高级显示设置', '桌面图标设置', '文件夹选项'],
  time: ['日期和时间', '区域', '语言选项', '语音识别'],
  security: ['Windows Defender', '系统还原', '文件历史记录', 'BitLocker'],
}

export function findCategory(id: string | null): SettingsCategory | undefined {
  return id === null ? undefined : settingsCategories.find((category) => category.id === id)
}

export function isCategoryDisabled(id: string): boolean {
  return disabledCategories.includes(id)
}

/** Cards whose title or description contains the query, ignoring case; all for an empty query. */
export function filterCategories(query: string): SettingsCategory[] {
  const needle = query.toLowerCase()
  if (needle === '') return [...settingsCategories]
  return settingsCategories.filter(
    (category) =>
      category.title.toLowerCase().includes(needle) ||
      category.description.toLowerCase().includes(needle),
  )
}

/** The heading of the category view for a nav key. */
export function navItemTitle(category: SettingsCategory, navKey: string): string {
  if (navKey === MAIN_NAV) return category.title
  return category.navItems.find((item) => item.key === navKey)?.label ?? category.title
}

/** The nav key a category opens on. */
export function firstNavKey(category: SettingsCategory): string {
  return category.navItems[0]?.key ?? MAIN_NAV
}

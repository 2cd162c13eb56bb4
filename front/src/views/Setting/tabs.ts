// The tab list of the browser-settings window and the sub-pages its rows open.

export type TabValue =
  | 'personal'
  | 'security'
  | 'outlook'
  | 'sidebar'
  | 'tabs'
  | 'operate'
  | 'cookie'
  | 'default'
  | 'language'
  | 'download'
  | 'assistant'
  | 'system'
  | 'safe'
  | 'print'
  | 'device'
  | 'reset'
  | 'about'

export interface TabEntry {
  value: TabValue
  label: string
}

/** Three groups, shown with a rule between them. */
export const tabsList: readonly (readonly TabEntry[])[] = [
  [
    { value: 'personal', label: '个人资料' },
    { value: 'security', label: '隐私、搜索和服务' },
    { value: 'outlook', label: '外观' },
    { value: 'sidebar', label: '侧栏' },
    { value: 'tabs', label: '启动、主页和新建选项卡页' },
    { value: 'operate', label: '共享、复制和粘贴' },
    { value: 'cookie', label: 'Cookie 和网站权限' },
    { value: 'default', label: '默认浏览器' },
  ],
  [
    { value: 'language', label: '语言' },
    { value: 'download', label: '下载' },
    { value: 'assistant', label: '辅助功能' },
    { value: 'system', label: '系统和性能' },
    { value: 'safe', label: '家庭安全' },
    { value: 'print', label: '打印机' },
    { value: 'device', label: '手机和其他设备' },
    { value: 'reset', label: '重置设置' },
  ],
  [{ value: 'about', label: '关于 Microsoft Edge' }],
]

export const START_TAB: TabValue = 'personal'

export type ChildType =
  | 'sync'
  | 'rewards'
  | 'import'
  | 'preference'
  | 'share'
  | 'exception'
  | 'clear'
  | 'urlsearch'
  | 'appoint'
  | 'mouse'
  | 'split'
  | 'manage'
  | 'dictionary'

export interface ChildPage {
  parentTitle: string
  childTitle: string
}

/** Breadcrumb of each sub-page: the parent title, then the sub-page's own title. */
export const childPages: Readonly<Record<ChildType, ChildPage>> = {
  sync: { parentTitle: '个人资料', childTitle: '同步' },
  rewards: { parentTitle: '个人资料', childTitle: 'Microsoft Rewards' },
  import: { parentTitle: '个人资料', childTitle: '导入浏览器数据' },
  preference: { parentTitle: '个人资料', childTitle: '用户配置偏好设置' },
  share: { parentTitle: '个人资料', childTitle: '与其他 Windows 功能共享浏览数据' },
  exception: { parentTitle: '隐私、搜索和服务', childTitle: '跟踪防护例外' },
  clear: { parentTitle: '隐私、搜索和服务', childTitle: '关闭时清除浏览器数据' },
  urlsearch: { parentTitle: '隐私、搜索和服务', childTitle: '地址栏和搜索' },
  appoint: { parentTitle: '外观', childTitle: '阻止列表' },
  mouse: { parentTitle: '鼠标手势', childTitle: '配置鼠标手势' },
  split: { parentTitle: '分屏', childTitle: '配置拆分屏幕' },
  manage: { parentTitle: 'Cookie 和已存储数据', childTitle: 'Cookie 和网站数据' },
  dictionary: { parentTitle: '语言', childTitle: '自定义字典' },
}

/** What a tab or sub-page emits to open a sub-page. */
export type RouteHandle = (child: ChildType, parentTitle: string, childTitle: string) => void

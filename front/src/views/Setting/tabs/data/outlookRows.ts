// Rows of "外观" around its picture choices.
import { arrow, choice, external, labelled, plain, toggle } from '../../components/rows'
import type { RowSpec } from '../../components/rows'
import type { SectionSpec } from '../../components/sections'

export const lookRows: RowSpec[] = [
  choice('页面颜色', ['关', '黄昏'], 120),
  toggle('仅在开启高对比度主题时应用页面颜色'),
  arrow('指定站点', 'appoint'),
  toggle('试用 Microsoft Edge 的全新外观', '我们正在改进浏览器的外观，欢迎试用并提供反馈'),
  labelled('游戏助手(预览版)', '安装小组件'),
  choice('页面缩放', ['100%', '50%', '0'], 120),
  choice('触控模式', ['自动(默认)', '开', '关'], 140),
]

export const toolbarRows: RowSpec[] = [
  toggle('显示选项卡操作菜单'),
  toggle('在垂直选项卡中隐藏标题栏'),
  {
    type: 'buttonGroup',
    title: '显示当前所有浏览器窗口的垂直标签',
    btnGroup: [{ name: '启用' }, { name: '关闭' }],
  },
  toggle('悬停时显示标签页预览'),
  toggle('在标题栏中显示个人资料图标'),
  toggle('在配置文件按钮中显示配置文件类型'),
  toggle('在工作配置文件上显示公文包图标'),
  toggle('显示工作区'),
  choice('显示收藏夹栏', ['从不', '始终', '仅在新标签页上'], 160),
  plain('选择要在工具栏上显示的按钮：'),
  choice('扩展按钮', ['自动显示', '从不显示', '始终显示'], 140),
  toggle('收藏按钮'),
  toggle('历史按钮'),
  toggle('下载按钮'),
  toggle('浏览器健康助手按钮'),
  toggle('Internet Explorer 模式 (IE 模式) 按钮'),
  toggle('屏幕截图按钮'),
  toggle('共享按钮'),
]

/** Toolbar buttons shown by a picture rather than a title. */
export const toolbarPictures = ['性能', 'Copilot']
export const TOOLBAR_PICTURE_CHOICES = ['自动显示', '始终显示']

export const laterSections: SectionSpec[] = [
  {
    heading: '上下文菜单',
    rows: [
      plain('选择文本时的微型菜单'),
      toggle('选择文本时显示迷你菜单'),
      arrow('不允许的站点'),
    ],
  },
  {
    heading: '自定义浏览器',
    rows: [
      toggle('在关闭具有多个选项卡的窗口之前询问'),
      toggle('关闭自定义滚动条'),
      toggle('使用双击关闭浏览器选项卡'),
      toggle('关闭最后一个标签页时保持 Edge 窗口打开'),
      plain('鼠标手势'),
      toggle('启用鼠标手势'),
      arrow('配置鼠标手势', 'mouse'),
      plain('分屏'),
      toggle('启用拆分屏幕'),
      arrow('配置拆分屏幕', 'split'),
    ],
  },
  {
    heading: '字体',
    rows: [choice('字体大小', ['小', '中', '大'], 120), external('自定义字体')],
  },
]

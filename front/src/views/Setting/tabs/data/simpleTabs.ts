// Tabs made only of plain rows.
import { arrow, choice, external, labelled, plain, toggle } from '../../components/rows'
import type { SectionSpec } from '../../components/sections'
import { SAMPLE_SITE } from '../../sampleData'

export const sidebarSections: SectionSpec[] = [
  {
    heading: '边栏可见性',
    rows: [toggle('始终显示边栏', '即使关闭了 Copilot，边栏也会保留在浏览器窗口的右侧')],
  },
  {
    heading: '应用和通知设置',
    paragraph: '选择要在边栏中显示的应用，以及它们能否向你发送通知。',
    rows: [arrow('Copilot')],
  },
]

export const defaultSections: SectionSpec[] = [
  {
    heading: '默认浏览器',
    rows: [labelled('将 Microsoft Edge 设为默认浏览器', '设为默认值')],
  },
  {
    heading: 'Internet Explorer 兼容性',
    rows: [
      {
        ...choice('允许在 Internet Explorer 模式下重新加载网站 (IE 模式)', ['允许', '默认值', '不允许'], 140),
        note: '在 Microsoft Edge 中浏览时，如果站点需要 Internet Explorer 才能兼容，可以选择在 Internet Explorer 模式下重新加载它',
      },
      {
        ...labelled('Internet Explorer 模式页面', '添加'),
        note: '这些页面将从添加之日起在 Internet Explorer 模式下打开 30 天。尚未将任何页面添加到 Internet Explorer 模式列表中。',
      },
      external('Internet 选项'),
    ],
  },
]

export const downloadSections: SectionSpec[] = [
  {
    heading: '下载',
    rows: [
      { ...labelled('位置', '更改'), note: 'C:\\Users\\Demo\\Downloads' },
      toggle('每次下载都询问我该做些什么'),
      toggle('在浏览器中打开 Office 文件', '如果关闭此设置，Office 文件将下载到设备，而不是在浏览器中打开'),
      toggle('下载开始时显示下载菜单'),
    ],
  },
]

export const assistantSections: SectionSpec[] = [
  {
    heading: '使 Microsoft Edge 更易于查看',
    rows: [
      toggle('在页面上的焦点区域周围显示高可见性大纲'),
      choice('页面缩放', ['25%', '50%', '100%'], 120),
      choice('页面颜色', ['关', '沙漠', '黄昏'], 120),
      toggle('仅在开启高对比度主题时应用页面颜色'),
      arrow('指定站点'),
      external('打开字幕的系统首选项'),
      toggle('关闭自定义滚动条'),
    ],
  },
  {
    heading: '使 Microsoft Edge 更易于使用',
    rows: [
      toggle('从 Microsoft 获取屏幕阅读器的图像说明'),
      toggle('在关闭具有多个选项卡的窗口之前询问'),
      toggle('选择文本时显示迷你菜单'),
      toggle('下载开始时显示下载菜单'),
      toggle('在支持的菜单中添加辅助功能操作'),
      toggle('在页面之间轻扫'),
      external('了解 Microsoft Edge 中的辅助功能'),
    ],
  },
  {
    heading: '键盘',
    rows: [
      toggle('使用文本光标导航页面', '按 F7 打开或关闭插入光标浏览'),
      toggle('使用 F12 键打开开发人员工具'),
      external('了解 Microsoft Edge 中的键盘快捷方式'),
    ],
  },
]

export const systemSections: SectionSpec[] = [
  {
    heading: '系统',
    rows: [
      toggle('启动增强', '在设备启动时在后台快速打开浏览器'),
      toggle('在 Microsoft Edge 关闭后继续运行后台扩展和应用'),
      toggle('在可用时使用图形加速'),
      toggle('增强 Microsoft Edge 中的视频', '视频增强需要额外的计算资源'),
      choice('视频增强的首选方法：', ['生动模式', '图形驱动程序增强功能'], 200),
      external('打开计算机的代理设置'),
    ],
  },
  {
    heading: '优化性能',
    rows: [
      toggle('效率模式', '通过减少资源使用帮助延长电池使用时间'),
      toggle('使用效率模式改善电脑游戏体验'),
      toggle('使用标签页休眠功能节约资源', '启用后，非活动标签页将在指定的一段时间后进入睡眠状态以节约系统资源'),
      toggle('淡出睡眠标签页'),
      choice('在指定一段时间后，将非活动标签页置于睡眠状态：', ['不活动30秒', '5分钟不活动', '15分钟不活动'], 160),
      labelled('从不让这些站点进入睡眠状态', '添加'),
      { type: 'button', title: SAMPLE_SITE, buttonOne: { name: '', icon: 'more' } },
    ],
  },
  {
    heading: '管理你的性能',
    rows: [toggle('性能检测器', '当浏览器的性能问题与特定标签页相关时，性能检测器会通知你')],
  },
  {
    heading: '开发人员工具',
    rows: [toggle('使用 F12 键打开开发人员工具')],
  },
]

export const printSections: SectionSpec[] = [{ heading: '打印机', rows: [external('管理打印机')] }]

// The reset button is part of the look: it changes nothing.
export const resetSections: SectionSpec[] = [{ heading: '重置设置', rows: [arrow('将设置还原为其默认值')] }]

export const cookieSections: SectionSpec[] = [
  {
    heading: 'Cookie 和已存储数据',
    rows: [arrow('管理和删除cookie和站点数据', 'manage')],
  },
  {
    heading: '站点权限',
    rows: [
      { ...arrow('所有站点'), note: '查看你访问的站点的权限' },
      plain('近期活动', '未进行任何最近的权限更改'),
      plain('所有权限', '应用于所有站点的权限'),
      ...[
        '位置',
        '摄像头',
        '麦克风',
        '运动或光传感器',
        '通知',
        'JavaScript',
        '图像',
        '弹出窗口和重定向',
        '侵入性广告',
        '后台同步',
        '自动下载',
        '协议处理程序',
        'MIDI 设备控制和重新编程',
        '缩放级别',
        'USB 设备',
        '串行端口',
        '文件编辑',
        'PDF 文档',
        '画中画控件',
        '放大图像',
        '手写转文本',
        '受保护的内容 ID',
        '剪贴板',
        '付款处理程序',
        '媒体自动播放',
        '不安全的内容',
        '虚拟现实',
        '增强现实',
        '你的设备使用',
        '应用程序链接',
        '窗口管理',
        '字体',
      ].map((title) => arrow(title)),
    ],
  },
]

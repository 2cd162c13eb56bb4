// The rows of "隐私、搜索和服务" that are not judged.
import type { RowSpec } from '../components/rows'
import { arrow, external, labelled, toggle } from '../components/rows'
import type { SectionSpec } from '../components/sections'

export const dataSections: SectionSpec[] = [
  {
    heading: '删除浏览数据',
    paragraph: '这包括历史记录、密码、Cookie 等。将仅删除此用户配置文件中的数据。',
    link: '管理你的数据',
    rows: [
      labelled('立即清除浏览数据', '选择要清除的内容'),
      arrow('选择每次关闭浏览器时要清除的内容', 'clear'),
    ],
  },
  {
    heading: '清除 Internet Explorer 的浏览数据',
    paragraph: '这包括历史记录、密码、Cookie 等。将删除 Internet Explorer 和 Internet Explorer 模式中的所选数据。',
    rows: [
      labelled('立即清除浏览数据', '选择要清除的内容'),
      toggle('每次退出 Microsoft Edge 时，清除 Internet Explorer 和 Internet Explorer 模式的所选数据'),
    ],
  },
  {
    heading: '隐私',
    paragraph: '为 Microsoft Edge 选择隐私设置。',
    link: '了解有关这些设置的详细信息',
    rows: [toggle('发送“禁止跟踪”请求'), toggle('允许站点检查是否已保存付款方式')],
  },
  {
    heading: '必需诊断数据',
    rows: [toggle('Microsoft 收集必要的诊断数据以确保 Microsoft Edge 安全、保持最新并正常运行。')],
  },
  {
    heading: '可选诊断数据',
    rows: [
      toggle(
        '通过发送有关使用浏览器的方式、访问的网站和崩溃报告的可选诊断数据，帮助改进 Microsoft 产品。',
        '此设置由 Windows 诊断数据设置决定',
      ),
    ],
  },
  {
    heading: '用于产品改进的搜索结果数据',
    rows: [toggle('为了提升产品和服务的用户体验，允许我们收集您在本浏览器上使用搜索服务时看到的搜索结果')],
  },
  {
    heading: '个性化和广告',
    rows: [
      toggle(
        '允许 Microsoft 保存你的浏览活动，包括历史记录、使用情况、收藏夹、网页内容和其他浏览数据，以便对 Microsoft Edge 和 Microsoft 服务(例如广告、搜索、购物和资讯)进行个性化设置。',
      ),
    ],
  },
]

/** "安全性", before the secure-DNS row. */
export const safetyRows: RowSpec[] = [
  external('管理证书'),
  toggle('Microsoft Defender Smartscreen', '使用 Microsoft Defender SmartScreen 帮助保护我免受恶意站点和下载的侵害'),
  toggle('阻止可能不需要的应用', '阻止下载可能导致意外行为的低信誉应用'),
  toggle('网站拼写错误保护', '如果你可能输入错了网址，系统会发出警告'),
  labelled('清除以前允许的所有站点', '清除'),
]

/** Inside the web-security frame, below its cards. */
export const webSafeRows: RowSpec[] = [
  arrow('管理网站的增强的安全性'),
  toggle('浏览 InPrivate 时，始终使用“严格”级别，以增强安全性'),
]

export const serviceSection: SectionSpec = {
  heading: '服务',
  paragraph: 'Microsoft Edge 可能会使用 Web 服务来改善你的浏览体验。你可以随时关闭这些服务。',
  rows: [
    toggle('使用 Web 服务帮助解决导航错误'),
    toggle('找不到网站时建议类似的站点', '如果找不到网站，将使用网址查找正确的网站'),
    { type: 'switch', title: '在 Microsoft Edge ', title2: ' 中购物，节省时间和金钱', showHelpIcon: true },
    { type: 'switch', title: '在 Microsoft Edge ', title2: ' 中使用集锦保存内容', showHelpIcon: true },
    toggle('获取有关使用“发现”浏览相关内容的通知'),
    toggle('让 Microsoft Edge 帮助保持标签页井然有序'),
    arrow('地址栏和搜索', 'urlsearch'),
    toggle('保存历史记录网站的屏幕截图'),
  ],
}

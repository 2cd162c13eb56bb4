// Sub-pages made only of plain rows.
import { optionsOf } from '../../components/lineTypes'
import type { LineOption } from '../../components/lineTypes'
import { arrow, choice, labelled, plain, toggle } from '../../components/rows'
import type { RowSpec } from '../../components/rows'
import type { SectionSpec } from '../../components/sections'
import { SAMPLE_ACCOUNT } from '../../sampleData'

export const rewardsSections: SectionSpec[] = [
  {
    rows: [toggle('在 Microsoft Edge 中赚取 Microsoft Rewards', '在浏览器中搜索和购物时赚取积分，可兑换礼品卡等奖励')],
  },
]

export const preferenceSections: SectionSpec[] = [
  {
    rows: [
      toggle('自动登录 Microsoft Edge', '使用你的 Windows 帐户自动登录'),
      choice('外部链接的默认工作区', ['上次使用(默认)', `个人 (${SAMPLE_ACCOUNT})`, '用户配置1'], 220),
      toggle('使用此配置文件允许工作或学校网站单一登录'),
    ],
  },
  {
    heading: '自动配置文件切换',
    rows: [
      toggle('基于账户的个人资料切换'),
      toggle('基于特选网站的个人资料切换'),
      toggle('基于Internet的个人资料切换'),
      toggle('基于 IE 模式的个人资料切换'),
      toggle('在自动个人资料切换后显示通知'),
      labelled('为网站选择首选个人资料', '添加'),
    ],
  },
]

export const shareSections: SectionSpec[] = [
  {
    rows: [
      toggle(
        '与其他 Windows 功能共享浏览数据',
        '允许 Windows 使用此配置文件的浏览数据（如历史记录、收藏夹）改进搜索和其他体验',
      ),
    ],
  },
]

export const clearSections: SectionSpec[] = [
  {
    paragraph: '每次关闭浏览器时，选择要从此配置文件中清除的内容。',
    rows: [
      toggle('浏览历史记录'),
      toggle('下载历史记录'),
      toggle('Cookie 和其他站点数据', '这会将你从大多数站点注销'),
      toggle('缓存的图像和文件', '释放空间。某些站点下次访问时可能加载较慢'),
      toggle('密码'),
      toggle('自动填充表单数据(包括表单和卡)'),
      toggle('站点权限'),
    ],
  },
]

export const urlSearchSections: SectionSpec[] = [
  {
    rows: [
      choice('地址栏中使用的搜索引擎。', ['必应(推荐、默认)', '百度'], 200),
      arrow('管理搜索引擎'),
      arrow('搜索建议和筛选器'),
    ],
  },
]

export const splitSections: SectionSpec[] = [
  {
    rows: [
      toggle('启用拆分屏幕', '在一个标签页中并排查看两个网页'),
      toggle('链接选项卡', '从左侧页面打开的链接将在右侧页面中打开'),
    ],
  },
]

export const manageSections: SectionSpec[] = [
  {
    rows: [
      toggle('允许站点保存和读取 Cookie 数据(推荐)'),
      toggle('阻止第三方 Cookie', '启用后，站点不能使用跨站点跟踪你的 Cookie'),
      toggle('预加载页面以更快浏览和搜索', '即使未访问某个页面，也会使用 Cookie'),
      arrow('查看所有 Cookie 和站点数据'),
    ],
  },
  { rows: [{ ...labelled('阻止', '添加'), note: '未添加任何站点' }] },
  { rows: [{ ...labelled('允许', '添加'), note: '未添加任何站点' }] },
  { rows: [{ ...labelled('退出时清除', '添加'), note: '未添加任何站点' }] },
  { rows: [plain('暂时允许的 Cookie 和站点数据', '未添加任何站点')] },
]

const GESTURES = [
  '左',
  '右',
  '向上',
  '下移',
  '先向下再向右',
  '先向左再向上',
  '先向右再向上',
  '向右然后向下',
  '先向上再向左',
  '先向上再向右',
  '向下然后向左',
  '向左然后向下',
  '先向上再向下',
  '先向下再向上',
  '先向左再向右',
  '先向右再向左',
]
const GESTURE_ACTIONS: LineOption[] = optionsOf('返回')

const gestureRows: RowSpec[] = GESTURES.map((title) => ({
  type: 'select',
  title,
  options: GESTURE_ACTIONS,
  selectWidth: 180,
}))

export const mouseSections: SectionSpec[] = [
  {
    rows: [
      toggle('启用鼠标手势', '按住鼠标右键并拖动以执行操作'),
      toggle('显示鼠标轨迹'),
      toggle('显示操作提示'),
    ],
  },
  { rows: [labelled('配置手势的操作', '重置所有手势'), ...gestureRows] },
  { rows: [{ ...labelled('配置网站阻止列表', '添加'), note: '鼠标手势不会在这些站点上生效' }] },
]


// Sample decorations: the school shop's template in use with its 首页 and 我的, a second template and
// two free pages, each document as the storefront reads it.

import { daysAgo, picture } from '../mallProduct/samples.js';

const style = (more: Record<string, unknown> = {}) => ({ bgType: 'color', bgColor: '#fff', marginBottom: 8, ...more });
const navigationBar = (title: string) => ({
  bgType: 'color', bgColor: '#fff', bgImg: '', styleType: 'normal', alwaysShow: true,
  mpCells: [{ type: 'text', text: title, textColor: '#111111', left: 0, width: 3 }],
  otherCells: [{ type: 'text', text: title, textColor: '#111111', left: 0, width: 3 }],
  _local: { previewMp: true, previewOther: false },
});
const page = (description: string) => ({ description, backgroundColor: '#f5f5f5', backgroundImage: '' });

const tab = (text: string, url: string, icon: string) => ({
  text, url, iconUrl: picture(icon, '#282828'), activeIconUrl: picture(icon, '#fc4141'),
});

/** A template's basic settings: its tab bar. */
function templateProperty(activeColor: string): string {
  return JSON.stringify({
    page: page(''),
    navigationBar: navigationBar(''),
    tabBar: {
      theme: 'red',
      style: { bgType: 'color', bgColor: '#fff', bgImg: '', color: '#282828', activeColor },
      items: [tab('首页', '/pages/index/index', '首页'), tab('分类', '/pages/index/category?id=3', '分类'), tab('购物车', '/pages/index/cart', '购物车'), tab('我的', '/pages/index/user', '我的')],
    },
    components: [],
  });
}

const HOME = JSON.stringify({
  page: page('星河职业学校实训商城'),
  navigationBar: navigationBar('星河商城'),
  components: [
    { id: 'SearchBar', property: { height: 28, showScan: false, borderRadius: 0, placeholder: '搜索商品', placeholderPosition: 'left', backgroundColor: 'rgb(238, 238, 238)', textColor: 'rgb(150, 151, 153)', hotKeywords: ['笔记本', '机械键盘', '树莓派'], style: style({ paddingTop: 8, paddingRight: 8, paddingBottom: 8, paddingLeft: 8 }) } },
    { id: 'Carousel', property: { type: 'default', indicator: 'dot', autoplay: true, interval: 3, items: [{ type: 'img', imgUrl: picture('开学季', '#ff6000'), videoUrl: '', url: '/pages/activity/index' }, { type: 'img', imgUrl: picture('新品', '#1f73c3'), videoUrl: '', url: '/pages/goods/list' }], style: style() } },
    { id: 'TitleBar', property: { title: '实训装备', description: '老师推荐', titleSize: 16, descriptionSize: 12, titleWeight: 400, descriptionWeight: 200, textAlign: 'left', titleColor: 'rgba(50, 50, 51, 10)', descriptionColor: 'rgba(150, 151, 153, 10)', more: { show: true, type: 'icon', text: '查看更多', url: '/pages/goods/list' }, style: { bgType: 'color', bgColor: '#fff' } } },
    { id: 'ProductCard', property: { layoutType: 'twoCol', fields: { name: { show: true, color: '#000' }, introduction: { show: true, color: '#999' }, price: { show: true, color: '#ff3000' }, marketPrice: { show: true, color: '#c4c4c4' }, salesCount: { show: true, color: '#c4c4c4' }, stock: { show: false, color: '#c4c4c4' } }, badge: { show: false, imgUrl: '' }, btnBuy: { type: 'text', text: '立即购买', bgBeginColor: '#FF6000', bgEndColor: '#FE832A', imgUrl: '' }, borderRadiusTop: 8, borderRadiusBottom: 8, space: 8, spuIds: [1, 2, 3, 4], style: { bgType: 'color', bgColor: '', marginLeft: 8, marginRight: 8, marginBottom: 8 } } },
  ],
});

const side = { bgType: 'color', bgColor: '', marginLeft: 8, marginRight: 8, marginBottom: 8 };
const MINE = JSON.stringify({
  page: page('我的'),
  navigationBar: navigationBar('我的'),
  components: [
    { id: 'UserCard', property: { style: { bgType: 'color', bgColor: '', marginBottom: 8 } } },
    { id: 'UserOrder', property: { style: side } },
    { id: 'UserWallet', property: { style: side } },
    { id: 'UserCoupon', property: { style: side } },
  ],
});

const FREE_PAGE = (title: string) => JSON.stringify({
  page: page(title),
  navigationBar: navigationBar(title),
  components: [{ id: 'ImageBar', property: { imgUrl: picture(title.slice(0, 3), '#409eff'), url: '/pages/goods/list', style: style() } }],
});

export const TEMPLATE_ROWS = [
  { id: 1, name: '星河商城默认模板', remark: '全校通用', used: true, usedTime: daysAgo(30), previewPicUrls: [picture('默认', '#fc4141')], property: templateProperty('#fc4141'), createTime: daysAgo(90) },
  { id: 2, name: '开学季模板', remark: '九月开学期间使用', used: false, usedTime: null, previewPicUrls: [picture('开学', '#0081ff'), picture('我的', '#0081ff')], property: templateProperty('#0081ff'), createTime: daysAgo(60) },
];

export const PAGE_ROWS = [
  { id: 1, templateId: 1, name: '首页', remark: '', previewPicUrls: [], property: HOME, createTime: daysAgo(90) },
  { id: 2, templateId: 1, name: '我的', remark: '', previewPicUrls: [], property: MINE, createTime: daysAgo(90) },
  { id: 3, templateId: 2, name: '首页', remark: '', previewPicUrls: [], property: HOME, createTime: daysAgo(60) },
  { id: 4, templateId: 2, name: '我的', remark: '', previewPicUrls: [], property: MINE, createTime: daysAgo(60) },
  { id: 5, name: '新生专区', remark: '开学季活动页', previewPicUrls: [picture('新生', '#67c23a')], property: FREE_PAGE('新生专区'), createTime: daysAgo(20) },
  { id: 6, name: '竞赛装备', remark: '', previewPicUrls: [], property: FREE_PAGE('竞赛装备'), createTime: daysAgo(10) },
];

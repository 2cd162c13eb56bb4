// The storefront's content: article categories, articles and banners, with sample rows.

import type { FieldSpec, TableDescriptor } from '../../types.js';
import { daysAgo, picture } from '../mallProduct/samples.js';

const text = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'text', ...more });
const int = (name: string, label: string, more: Partial<FieldSpec> = {}): FieldSpec => ({ name, label, type: 'number', wholeNumber: true, ...more });
const status = (required: string): FieldSpec => ({ name: 'status', label: '状态', type: 'dict', dict: 'common_status', required, defaultValue: 0 });
const bool = (name: string, label: string, required: string): FieldSpec => ({ name, label, type: 'boolean', required, defaultValue: false });
const bySort = (a: Record<string, unknown>, b: Record<string, unknown>) => Number(b.sort) - Number(a.sort) || Number(b.id) - Number(a.id);

/** [name, colour, status] */
const CATEGORIES: Array<[string, string, number]> = [
  ['选课指南', '#409eff', 0], ['实训公告', '#67c23a', 0], ['学长经验', '#e6a23c', 0], ['装机教程', '#909399', 0],
  ['证书考试', '#f56c6c', 0], ['竞赛资讯', '#8e44ad', 0], ['二手教材', '#16a085', 1], ['校园活动', '#d35400', 0],
  ['就业推荐', '#2c3e50', 0], ['编程入门', '#27ae60', 0], ['网络运维', '#2980b9', 0], ['嵌入式开发', '#c0392b', 0],
  ['设计素材', '#7f8c8d', 1], ['商城公告', '#1abc9c', 0], ['售后说明', '#34495e', 0], ['常见问题', '#e67e22', 0],
  ['新品推荐', '#9b59b6', 0], ['教师推荐', '#3498db', 0], ['期末复习', '#2ecc71', 0], ['开学必备', '#f39c12', 0],
  ['实验室开放', '#95a5a6', 0], ['旧品回收', '#e74c3c', 1],
];

export const ARTICLE_CATEGORY_TABLE: TableDescriptor = {
  prefix: '/promotion/article-category',
  noun: '文章分类',
  fields: [
    text('name', '分类名称', { required: '分类名称不能为空' }),
    text('picUrl', '图标地址', { noExport: true }),
    status('状态不能为空'),
    int('sort', '排序', { required: '排序不能为空' }),
  ],
  filters: [{ name: 'name', kind: 'contains' }, { name: 'status', kind: 'equal' }, { name: 'createTime', kind: 'range' }],
  actions: ['page', 'get', 'create', 'update', 'delete', 'list-all-simple'],
  simpleFields: ['id', 'name'],
  order: bySort,
  rows: () => CATEGORIES.map(([name, colour, state], i) => ({ name, picUrl: picture(name.slice(0, 2), colour), status: state, sort: CATEGORIES.length - i, createTime: daysAgo(120 - i * 3) })),
};

/** [title, category id, author, spu id (0: none), hot, carousel] */
const ARTICLES: Array<[string, number, string, number, boolean, boolean]> = [
  ['新生选课：程序设计方向怎么选', 1, '教务处 王老师', 0, true, true],
  ['机房 A301 本周实训安排', 2, '实训中心', 0, false, false],
  ['如何挑选一台写代码的笔记本', 3, '软件 2301 张浩然', 1, true, true],
  ['自己动手装一台开发机', 4, '信息中心 李工', 0, false, false],
  ['计算机等级考试报名须知', 5, '教务处', 0, true, false],
  ['省职业技能大赛网络赛项备赛', 6, '竞赛指导组', 5, false, true],
  ['Python 入门：从第一行代码开始', 10, '程序设计教研室', 4, true, false],
  ['交换机配置实验常见错误', 11, '网络教研室', 5, false, false],
  ['STM32 点灯实验指导', 12, '嵌入式教研室', 6, false, false],
  ['商城开学季优惠说明', 14, '商城运营', 0, true, true],
  ['退换货流程说明', 15, '商城客服', 0, false, false],
  ['下单后多久发货？', 16, '商城客服', 0, false, false],
  ['树莓派物联网套件上新', 17, '商城运营', 7, true, true],
  ['老师推荐的机械键盘', 18, '计算机系 周老师', 3, false, false],
  ['期末复习资料汇总', 19, '学习部', 0, false, false],
  ['开学必备清单', 20, '学生会', 2, true, false],
  ['实验室夜间开放时间调整', 21, '实训中心', 0, false, false],
  ['网络工程师考证经验分享', 5, '网络 2202 陈宇航', 0, false, false],
  ['嵌入式竞赛获奖作品展示', 6, '竞赛指导组', 6, false, true],
  ['编程入门推荐书单', 10, '图书馆', 4, true, false],
  ['华为学生本使用体验', 3, '软件 2302 刘欣怡', 2, false, false],
  ['校园歌手大赛报名开始', 8, '团委', 0, false, false],
];

export const ARTICLE_TABLE: TableDescriptor = {
  prefix: '/promotion/article',
  noun: '文章',
  fields: [
    int('categoryId', '文章分类', { required: '分类id不能为空' }),
    text('title', '文章标题', { required: '文章标题不能为空' }),
    text('author', '文章作者'),
    text('picUrl', '文章封面', { required: '文章封面图片地址不能为空', noExport: true }),
    text('introduction', '文章简介'),
    int('browseCount', '浏览量', { defaultValue: 0 }),
    int('sort', '排序', { required: '排序不能为空', defaultValue: 0 }),
    status('状态不能为空'),
    int('spuId', '商品关联', { required: '商品关联id不能为空', defaultValue: 0 }),
    bool('recommendHot', '是否热门', '是否热门(小程序)不能为空'),
    bool('recommendBanner', '是否轮播图', '是否轮播图(小程序)不能为空'),
    text('content', '文章内容', { required: '文章内容不能为空', noExport: true }),
  ],
  filters: [
    { name: 'categoryId', kind: 'equal' }, { name: 'title', kind: 'contains' }, { name: 'status', kind: 'equal' },
    { name: 'spuId', kind: 'equal' }, { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get', 'create', 'update', 'delete'],
  order: bySort,
  rows: () =>
    ARTICLES.map(([title, categoryId, author, spuId, recommendHot, recommendBanner], i) => ({
      categoryId, title, author, spuId, recommendHot, recommendBanner,
      picUrl: picture(title.slice(0, 4), ['#409eff', '#67c23a', '#e6a23c', '#f56c6c'][i % 4]!),
      introduction: `${title}——${author}整理`,
      browseCount: 40 + ((i * 97) % 900),
      sort: i % 5,
      status: i % 7 === 6 ? 1 : 0,
      content: `<p>${title}。</p><p>详情请咨询${author}。</p>`,
      createTime: daysAgo(60 - i * 2),
    })),
};

/** [title, position, url, status] */
const BANNERS: Array<[string, number, string, number]> = [
  ['开学季 笔记本电脑特惠', 1, '/pages/goods/index?id=1', 0],
  ['机械键盘限时秒杀', 2, '/pages/activity/seckill/list', 0],
  ['教材拼团 三人成团', 1, '/pages/activity/groupon/list', 0],
  ['单片机套件砍价', 3, '/pages/activity/bargain/list', 0],
  ['网络教材 8 折', 4, '/pages/activity/discount/list', 0],
  ['满 199 减 20', 5, '/pages/activity/reward/list', 0],
  ['树莓派套件上新', 1, '/pages/goods/index?id=7', 0],
  ['期末复习资料专区', 1, '/pages/article/list', 1],
  ['竞赛器材专区', 1, '/pages/goods/list?categoryId=6', 0],
  ['老生二手教材回收', 1, '/pages/article/detail?id=7', 1],
  ['毕业季 外设清仓', 4, '/pages/activity/discount/list', 0],
  ['实训耗材补货', 1, '/pages/goods/list?categoryId=5', 0],
  ['会员日 双倍积分', 1, '/pages/user/point', 0],
  ['STM32 套件秒杀', 2, '/pages/activity/seckill/list', 0],
  ['Python 教材拼团', 1, '/pages/activity/groupon/list', 0],
  ['学长推荐好物', 1, '/pages/article/list?categoryId=3', 0],
  ['新生大礼包', 1, '/pages/coupon/list', 0],
  ['寝室好物清单', 1, '/pages/goods/list', 1],
  ['满 99 包邮', 5, '/pages/activity/reward/list', 0],
  ['机房同款键盘', 1, '/pages/goods/index?id=3', 0],
  ['考证教材专区', 1, '/pages/goods/list?categoryId=4', 0],
  ['期中特惠', 4, '/pages/activity/discount/list', 1],
];

export const BANNER_TABLE: TableDescriptor = {
  prefix: '/promotion/banner',
  noun: 'Banner',
  fields: [
    text('title', 'Banner标题', { required: 'Banner 标题不能为空' }),
    text('picUrl', '图片', { required: '图片 URL 不能为空', noExport: true }),
    text('url', '跳转地址', { required: '跳转地址不能为空' }),
    int('sort', '排序', { required: '排序不能为空', defaultValue: 0 }),
    status('活动状态不能为空'),
    { name: 'position', label: '定位', type: 'dict', dict: 'promotion_banner_position', required: '位置不能为空', defaultValue: 1 },
    text('memo', '描述'),
  ],
  filters: [{ name: 'title', kind: 'contains' }, { name: 'status', kind: 'equal' }, { name: 'createTime', kind: 'range' }],
  actions: ['page', 'get', 'create', 'update', 'delete'],
  order: bySort,
  rows: () =>
    BANNERS.map(([title, position, url, state], i) => ({
      title, position, url, status: state,
      picUrl: picture(title.slice(0, 4), ['#f56c6c', '#409eff', '#e6a23c', '#67c23a'][i % 4]!),
      sort: i % 6,
      memo: i % 3 === 0 ? '首页轮播' : '',
      createTime: daysAgo(40 - i),
    })),
};

import type { TableDescriptor } from '../../types.js';

/** Answers of the connection check by bound address: what the platform measured for each school. */
export const WEBSITE_STRENGTH: Readonly<Record<string, string>> = {
  '127.0.0.1': '强',
  'localhost:48080': '强',
  'exam.xinghe.edu.cn': '强',
  'ks.hzjx.edu.cn': '强',
  'exam.njgc.edu.cn': '弱',
  'ks.cdit.edu.cn': '弱',
};

/** The check's answer for an address the platform has no measurement of. */
export const WEBSITE_UNREACHABLE = '无法连接';

/** Sample schools besides the two of the catalogue: name, contact, mobile, bound address, package. */
const SCHOOLS: Array<[string, string, string, string, number]> = [
  ['杭州机电职业学校', '王建国', '13900000101', 'ks.hzjx.edu.cn', 1],
  ['南京工程职业学校', '刘芳', '13900000102', 'exam.njgc.edu.cn', 2],
  ['成都信息技术学校', '陈磊', '13900000103', 'ks.cdit.edu.cn', 1],
  ['苏州工业园区职业技术学校', '周静', '13900000104', 'exam.szipvc.edu.cn', 3],
  ['武汉软件工程职业学校', '吴涛', '13900000105', 'ks.whsw.edu.cn', 2],
  ['广州市信息工程职业学校', '郑丽', '13900000106', 'exam.gzitp.edu.cn', 1],
  ['深圳市第二职业技术学校', '孙强', '13900000107', 'ks.szez.edu.cn', 3],
  ['长沙财经职业学校', '马琳', '13900000108', 'exam.cscj.edu.cn', 2],
  ['济南电子信息职业学校', '朱伟', '13900000109', 'ks.jndz.edu.cn', 1],
  ['西安航空职业学校', '胡敏', '13900000110', 'exam.xahk.edu.cn', 2],
  ['重庆工商职业学校', '郭勇', '13900000111', 'ks.cqgs.edu.cn', 1],
  ['天津现代职业学校', '林娜', '13900000112', 'exam.tjxd.edu.cn', 3],
  ['合肥经济技术职业学校', '何军', '13900000113', 'ks.hfjj.edu.cn', 1],
  ['福州建筑职业学校', '高洁', '13900000114', 'exam.fzjz.edu.cn', 2],
  ['郑州商贸职业学校', '罗斌', '13900000115', 'ks.zzsm.edu.cn', 1],
  ['沈阳数字艺术职业学校', '梁艳', '13900000116', 'exam.sysz.edu.cn', 3],
  ['昆明旅游职业学校', '宋杰', '13900000117', 'ks.kmly.edu.cn', 2],
  ['南昌电子商务职业学校', '唐倩', '13900000118', 'exam.ncds.edu.cn', 1],
  ['青岛港湾职业学校', '韩冰', '13900000119', 'ks.qdgw.edu.cn', 2],
  ['厦门信息学校', '冯雪', '13900000120', 'exam.xmxx.edu.cn', 4],
];

const DAY = 86_400_000;
/** Authorisations run to the end of the school year after next. */
const EXPIRE_TIME = Date.UTC(2028, 6, 31, 16, 0, 0);

/** Schools (tenants); ids 1 and 2 are the catalogue's schools, 1 the system tenant. */
export const TENANT_TABLE: TableDescriptor = {
  prefix: '/system/tenant',
  noun: '租户',
  exportName: '租户列表',
  fields: [
    { name: 'name', label: '租户名', type: 'text', required: '租户名不能为空', unique: '名字已被其他租户使用' },
    { name: 'packageId', label: '租户套餐', type: 'number', required: '租户套餐不能为空' },
    { name: 'contactName', label: '联系人', type: 'text', required: '联系人不能为空' },
    { name: 'contactMobile', label: '联系手机', type: 'text' },
    { name: 'accountCount', label: '账号额度', type: 'number', required: '账号额度不能为空' },
    { name: 'expireTime', label: '过期时间', type: 'datetime', required: '过期时间不能为空' },
    { name: 'website', label: '绑定域名', type: 'text', required: '绑定域名不能为空' },
    { name: 'status', label: '租户状态', type: 'dict', dict: 'common_status', required: '租户状态不能为空', defaultValue: 0 },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'contactName', kind: 'contains' },
    { name: 'contactMobile', kind: 'contains' },
    { name: 'status', kind: 'equal' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'simple-list', 'get', 'delete', 'export-excel'],
  order: (a, b) => b.id - a.id,
  rows: () => [
    { id: 1, name: '星河职业学校', packageId: 0, contactName: '系统管理员', contactMobile: '13800000001', accountCount: 9999, expireTime: EXPIRE_TIME, website: '127.0.0.1', status: 0 },
    { id: 2, name: 'Tollemar', packageId: 1, contactName: '调考组', contactMobile: '13800000020', accountCount: 50, expireTime: EXPIRE_TIME, website: 'localhost:48080', status: 0 },
    ...SCHOOLS.map(([name, contactName, contactMobile, website, packageId], index) => ({
      id: 3 + index, name, packageId, contactName, contactMobile, website,
      accountCount: 200 + index * 50, expireTime: EXPIRE_TIME - index * 30 * DAY, status: index % 7 === 6 ? 1 : 0,
    })),
  ],
};

/** Tenant packages: named sets of menus a school may use. */
export const TENANT_PACKAGE_TABLE: TableDescriptor = {
  prefix: '/system/tenant-package',
  noun: '租户套餐',
  exportName: '租户套餐列表',
  fields: [
    { name: 'name', label: '套餐名', type: 'text', required: '套餐名不能为空', unique: '已经存在该名字的租户套餐' },
    { name: 'status', label: '状态', type: 'dict', dict: 'common_status', required: '状态不能为空', defaultValue: 0 },
    { name: 'remark', label: '备注', type: 'text' },
    { name: 'menuIds', label: '菜单权限', type: 'list', defaultValue: [] },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'status', kind: 'equal' },
    { name: 'remark', kind: 'contains' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'simple-list', 'get', 'create', 'update', 'delete'],
  rows: () => [
    { id: 1, name: '考试基础套餐', status: 0, remark: '正式考试与练习任务', menuIds: [6, 601, 602, 603] },
    { id: 2, name: '考试与题库套餐', status: 0, remark: '考试任务、题库管理', menuIds: [6, 601, 602, 603, 7, 701] },
    { id: 3, name: '实训基地套餐', status: 0, remark: '考试、题库与系统管理', menuIds: [1, 104, 6, 601, 602, 603, 7, 701] },
    { id: 4, name: '停用的旧套餐', status: 1, remark: '2023 学年以前的授权', menuIds: [6, 601] },
  ],
};

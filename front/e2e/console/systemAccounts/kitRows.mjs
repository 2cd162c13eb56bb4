// System administration's accounts on the kit suite: schools (tenants), tenant packages, users.
// Row fields: see ../kitRows.mjs.

import { CONSOLE_TEACHER } from '../support/consoleSession.mjs'

/** A year from now: tenants' authorisations run until then. */
const EXPIRE_TIME = Date.now() + 365 * 86_400_000

export const SYSTEM_ACCOUNTS_KIT_ROWS = [
  {
    name: 'SystemTenant',
    route: '/system/tenant',
    prefix: '/system/tenant',
    pageSize: 10,
    exportPath: 'export-excel',
    exportFile: '租户列表.xls',
    textFilters: { name: '职业', contactName: '王', contactMobile: '139' },
    dictFilters: { status: { label: '开启', value: '0' } },
    dateRangeFilters: ['createTime'],
    sample: (tag) => ({
      name: `套件学校${tag}`, packageId: 1, contactName: '套件联系人', contactMobile: '13900009999', accountCount: 100,
      expireTime: EXPIRE_TIME, website: `kit${tag}.edu.cn`, status: 0, username: `kit${tag}`, password: 'kit123456',
    }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这所学校' },
    form: {
      requiredMessages: ['租户名不能为空', '租户套餐不能为空', '联系人不能为空', '用户名称不能为空', '用户密码不能为空', '过期时间不能为空', '绑定域名不能为空'],
      fill: (tag) => ({
        name: `新学校${tag}`, packageId: { select: '考试基础套餐', sent: 1 }, contactName: '许老师', username: `kitadmin${tag}`,
        password: 'kit123456', accountCount: '60', expireTime: { date: '2029-06-30' }, website: `new${tag}.edu.cn`, status: { radio: '关闭', sent: 1 },
      }),
      editField: 'contactName',
      duplicate: { field: 'name', text: '星河职业学校', message: '名字已被其他租户使用' },
    },
  },
  {
    name: 'SystemTenantPackage',
    route: '/system/tenant-package',
    prefix: '/system/tenant-package',
    pageSize: 10,
    textFilters: { name: '套餐' },
    dictFilters: { status: { label: '开启', value: '0' } },
    dateRangeFilters: ['createTime'],
    sample: (tag) => ({ name: `套件套餐${tag}`, status: 0, remark: '', menuIds: [] }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这个套餐' },
    form: {
      requiredMessages: ['套餐名不能为空'],
      fill: (tag) => ({ name: `新套餐${tag}`, remark: '套件' }),
      editField: 'name',
      duplicate: { field: 'name', text: '考试基础套餐', message: '已经存在该名字的租户套餐' },
    },
    seedCount: 18,
  },
  {
    name: 'SystemUser',
    route: '/system/user',
    prefix: '/system/user',
    pageSize: 10,
    exportPath: 'export',
    exportFile: '用户数据.xls',
    fixedQuery: { userType: '0' },
    textFilters: { username: 'li', mobile: '138' },
    dictFilters: { status: { label: '开启', value: '0' } },
    dateRangeFilters: ['createTime'],
    sample: (tag) => ({
      username: `kit${tag}`, nickname: `套件用户${tag}`, password: 'kit123456', deptId: 103, postIds: [], roleIds: [],
      mobile: '', email: '', sex: 1, status: 0, remark: '', userType: '0',
    }),
    findFilter: (record) => ({ field: 'username', text: record.username }),
    noMatch: { field: 'username', text: 'nobody-here' },
    form: {
      requiredMessages: ['用户昵称不能为空', '用户名称不能为空', '用户密码不能为空'],
      fill: (tag) => ({ nickname: `新用户${tag}`, username: `kitnew${tag}`, password: 'kit123456' }),
      editField: 'nickname',
      duplicate: { field: 'username', text: 'admin', message: '用户账号已经存在' },
    },
    statusSwitch: { field: 'status' },
    rowMenu: ['delete'],
    limitedAccount: CONSOLE_TEACHER,
  },
]

// The demonstration pages of the generated layouts: contacts, the category tree and the three
// student layouts. None is open to the limited account, so no row names one. The erp layout's
// course and class lists and the student form's sub-tables are covered by students.test.mjs.

const common = { pageSize: 10, exportPath: 'export-excel', dateRangeFilters: ['createTime'] }

const studentRow = (name, route) => ({
  ...common,
  name,
  route,
  prefix: '/infra/demo03-student',
  exportFile: '学生.xls',
  textFilters: { name: '子' },
  dictFilters: { sex: { label: '女', value: '2' } },
  sample: (tag) => ({ name: `套件学生${tag}`, sex: 1, birthday: Date.parse('2006-09-01T00:00:00+08:00'), description: '<p>软件技术专业</p>' }),
  findFilter: (record) => ({ field: 'name', text: record.name }),
  noMatch: { field: 'name', text: '没有这个学生' },
  form: {
    requiredMessages: ['名字不能为空', '性别不能为空', '出生日期不能为空', '简介不能为空'],
    fill: (tag) => ({
      name: `新学生${tag}`,
      sex: { radio: '女', sent: 2 },
      birthday: { date: '2006-05-01' },
      description: { editor: `计算机网络技术专业${tag}` },
    }),
    editField: 'name',
  },
})

export const INFRA_DEMO_KIT_ROWS = [
  {
    ...common,
    name: 'Demo01Contact',
    route: '/infra/demo/demo01-contact',
    prefix: '/infra/demo01-contact',
    exportFile: '示例联系人.xls',
    textFilters: { name: '王' },
    dictFilters: { sex: { label: '男', value: '1' } },
    sample: (tag) => ({ name: `套件联系人${tag}`, sex: 2, birthday: Date.parse('1990-01-01T00:00:00+08:00'), description: '<p>实训指导教师</p>', avatar: '' }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这个联系人' },
    form: {
      requiredMessages: ['名字不能为空', '性别不能为空', '出生年不能为空', '简介不能为空'],
      fill: (tag) => ({
        name: `新联系人${tag}`,
        sex: { radio: '男', sent: 1 },
        birthday: { date: '1992-03-08' },
        description: { editor: `Java 程序设计课程助教${tag}` },
        avatar: { picture: 'avatar.png' },
      }),
      editField: 'name',
    },
    seedCount: 21,
    probe: true,
  },
  {
    ...common,
    name: 'Demo02Category',
    route: '/infra/demo/demo02-category',
    prefix: '/infra/demo02-category',
    paths: { page: '/infra/demo02-category/list' },
    pageSize: 100,
    exportFile: '示例分类.xls',
    textFilters: { name: '技术' },
    dictFilters: {},
    sample: (tag) => ({ name: `套件分类${tag}`, parentId: 1 }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这个分类' },
    form: {
      requiredMessages: ['名字不能为空', '父级编号不能为空'],
      fill: (tag) => ({ name: `新分类${tag}`, parentId: { select: '大数据技术', sent: 8 } }),
      editField: 'name',
    },
  },
  studentRow('Demo03StudentNormal', '/infra/demo/demo03/demo03-normal'),
  studentRow('Demo03StudentInner', '/infra/demo/demo03/demo03-inner'),
  // The erp page holds three lists, each with a form: its dialogs are covered by students.test.mjs.
  { ...studentRow('Demo03StudentERP', '/infra/demo/demo03/demo03-erp'), form: undefined },
]

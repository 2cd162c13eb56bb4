import type { TableDescriptor } from '../../types.js';

export const CONTACT_PREFIX = '/infra/demo01-contact';

const day = (text: string) => Date.parse(`${text}T00:00:00+08:00`);

// [name, sex (1 男, 2 女), birthday, what they do]
const CONTACTS: Array<[string, 1 | 2, string, string]> = [
  ['王建国', 1, '1982-03-14', '软件技术专业带头人，负责 Java 程序设计课程组'],
  ['李晓梅', 2, '1988-07-02', '计算机网络技术教研室主任，思科网络学院讲师'],
  ['张伟', 1, '1990-11-21', '实训中心管理员，负责 3 号机房的设备维护'],
  ['刘芳', 2, '1993-05-09', '数据库原理与应用课程主讲教师'],
  ['陈志强', 1, '1985-01-30', '合作企业讲师，讲授 Web 前端开发项目实战'],
  ['杨静', 2, '1991-09-17', '教务处考务干事，负责技能考试安排'],
  ['赵磊', 1, '1987-12-05', 'Linux 操作系统与云计算课程主讲教师'],
  ['黄丽娜', 2, '1995-04-23', '大数据技术专业辅导员'],
  ['周俊', 1, '1989-08-11', '信息安全技术应用课程主讲教师'],
  ['吴婷', 2, '1994-02-28', '人工智能技术应用专业教师，负责 Python 程序设计'],
  ['徐海涛', 1, '1984-06-19', '校企合作办公室主任，联系实习单位'],
  ['孙悦', 2, '1996-10-08', '图书馆信息部馆员，维护数字资源平台'],
];

export const CONTACT_TABLE: TableDescriptor = {
  prefix: CONTACT_PREFIX,
  noun: '示例联系人',
  exportName: '示例联系人',
  fields: [
    { name: 'name', label: '名字', type: 'text', required: '名字不能为空' },
    { name: 'sex', label: '性别', type: 'dict', dict: 'system_user_sex', required: '性别不能为空' },
    { name: 'birthday', label: '出生年', type: 'datetime', required: '出生年不能为空' },
    { name: 'description', label: '简介', type: 'text', required: '简介不能为空' },
    { name: 'avatar', label: '头像', type: 'text' },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'sex', kind: 'equal' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get', 'create', 'update', 'delete', 'export-excel'],
  rows: () => CONTACTS.map(([name, sex, birthday, what]) => ({ name, sex, birthday: day(birthday), description: `<p>${what}</p>`, avatar: '' })),
};

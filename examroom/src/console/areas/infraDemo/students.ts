import type { TableDescriptor } from '../../types.js';

export const STUDENT_PREFIX = '/infra/demo03-student';
export const COURSE_PREFIX = `${STUDENT_PREFIX}/demo03-course`;
export const GRADE_PREFIX = `${STUDENT_PREFIX}/demo03-grade`;
/** Courses and classes are reached with the student's rights. */
export const STUDENT_PERMISSION = 'infra:demo03-student';

const day = (text: string) => Date.parse(`${text}T00:00:00+08:00`);

// [name, sex (1 男, 2 女), birthday, class index or -1, courses as [name, score]]
type StudentSeed = [string, 1 | 2, string, number, Array<[string, number]>];

const CLASSES: Array<[string, string]> = [
  ['软件技术 2401 班', '王建国'],
  ['计算机网络技术 2402 班', '李晓梅'],
  ['大数据技术 2401 班', '黄丽娜'],
];

const STUDENTS: StudentSeed[] = [
  ['林子涵', 1, '2006-03-12', 0, [['Java 程序设计', 88], ['数据库原理与应用', 92], ['Web 前端开发', 79]]],
  ['何雨欣', 2, '2006-08-25', 0, [['Java 程序设计', 95], ['数据库原理与应用', 90]]],
  ['郭浩然', 1, '2005-12-01', 1, [['路由与交换技术', 76], ['Linux 操作系统', 81]]],
  ['马思琪', 2, '2006-05-18', 1, [['网络安全基础', 87], ['路由与交换技术', 90], ['Linux 操作系统', 84]]],
  ['罗嘉豪', 1, '2006-01-09', 2, [['Python 程序设计', 73], ['Hadoop 平台运维', 68]]],
  ['梁诗雨', 2, '2006-10-30', 2, [['Python 程序设计', 91], ['数据可视化', 89]]],
  ['宋子轩', 1, '2005-07-14', 0, [['Java 程序设计', 64], ['软件测试', 77]]],
  ['唐欣怡', 2, '2006-02-03', -1, []],
  ['韩宇航', 1, '2006-09-21', 1, [['计算机网络基础', 82]]],
  ['冯佳琪', 2, '2005-11-11', 2, [['Python 程序设计', 86], ['Hadoop 平台运维', 80], ['数据可视化', 93]]],
  ['曹俊杰', 1, '2006-04-07', 0, [['Web 前端开发', 90]]],
  ['邓雅婷', 2, '2006-06-16', -1, [['计算机应用基础', 85]]],
];

export const STUDENT_TABLE: TableDescriptor = {
  prefix: STUDENT_PREFIX,
  noun: '学生',
  exportName: '学生',
  fields: [
    { name: 'name', label: '名字', type: 'text', required: '名字不能为空' },
    { name: 'sex', label: '性别', type: 'dict', dict: 'system_user_sex', required: '性别不能为空' },
    { name: 'birthday', label: '出生日期', type: 'datetime', required: '出生日期不能为空' },
    { name: 'description', label: '简介', type: 'text', required: '简介不能为空' },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'sex', kind: 'equal' },
    { name: 'description', kind: 'contains' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'get', 'export-excel'],
  rows: () =>
    STUDENTS.map(([name, sex, birthday, klass], i) => ({
      id: i + 1,
      name,
      sex,
      birthday: day(birthday),
      description: `<p>${klass >= 0 ? CLASSES[klass]![0] : '未分班'}学生，学号 2024${String(i + 1).padStart(4, '0')}</p>`,
    })),
};

export const COURSE_TABLE: TableDescriptor = {
  prefix: COURSE_PREFIX,
  permission: STUDENT_PERMISSION,
  noun: '学生课程',
  fields: [
    { name: 'studentId', label: '学生编号', type: 'number', required: '学生编号不能为空' },
    { name: 'name', label: '名字', type: 'text', required: '名字不能为空' },
    { name: 'score', label: '分数', type: 'number', required: '分数不能为空' },
  ],
  filters: [{ name: 'studentId', kind: 'equal' }],
  actions: ['page', 'get', 'update', 'delete'],
  order: (a, b) => a.id - b.id,
  rows: () => STUDENTS.flatMap(([, , , , courses], i) => courses.map(([name, score]) => ({ studentId: i + 1, name, score }))),
};

export const GRADE_TABLE: TableDescriptor = {
  prefix: GRADE_PREFIX,
  permission: STUDENT_PERMISSION,
  noun: '学生班级',
  fields: [
    { name: 'studentId', label: '学生编号', type: 'number', required: '学生编号不能为空' },
    { name: 'name', label: '名字', type: 'text', required: '名字不能为空' },
    { name: 'teacher', label: '班主任', type: 'text', required: '班主任不能为空' },
  ],
  filters: [{ name: 'studentId', kind: 'equal' }],
  actions: ['page', 'get', 'update', 'delete'],
  order: (a, b) => a.id - b.id,
  rows: () =>
    STUDENTS.flatMap(([, , , klass], i) => (klass >= 0 ? [{ studentId: i + 1, name: CLASSES[klass]![0], teacher: CLASSES[klass]![1] }] : [])),
};

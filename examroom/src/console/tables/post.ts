import type { TableDescriptor } from '../types.js';

// [name, code, status]: the school's job positions; a few are no longer in use.
const POSTS: Array<[string, string, 0 | 1]> = [
  ['校长', 'principal', 0],
  ['副校长', 'vice_principal', 0],
  ['教务处主任', 'academic_director', 0],
  ['学生处主任', 'student_affairs_director', 0],
  ['系主任', 'department_head', 0],
  ['教研室主任', 'section_head', 0],
  ['专业教师', 'teacher', 0],
  ['实训指导教师', 'lab_instructor', 0],
  ['班主任', 'class_adviser', 0],
  ['辅导员', 'counsellor', 0],
  ['教务员', 'academic_clerk', 0],
  ['考务专员', 'exam_officer', 0],
  ['机房管理员', 'lab_admin', 0],
  ['网络管理员', 'network_admin', 0],
  ['图书管理员', 'librarian', 0],
  ['财务会计', 'accountant', 0],
  ['出纳', 'cashier', 1],
  ['人事专员', 'hr_officer', 0],
  ['招生专员', 'admissions_officer', 0],
  ['就业指导老师', 'career_adviser', 0],
  ['校医', 'school_doctor', 0],
  ['宿舍管理员', 'dorm_keeper', 1],
  ['保安队长', 'security_lead', 0],
  ['临时代课教师', 'substitute_teacher', 1],
  ['档案管理员', 'archivist', 0],
];

export const POST_TABLE: TableDescriptor = {
  prefix: '/system/post',
  noun: '岗位',
  exportName: '岗位列表',
  fields: [
    { name: 'name', label: '岗位名称', type: 'text', required: '岗位名称不能为空', unique: '已经存在该名字的岗位' },
    { name: 'code', label: '岗位编码', type: 'text', required: '岗位编码不能为空', unique: '已经存在该编码的岗位' },
    { name: 'sort', label: '岗位顺序', type: 'number', defaultValue: 0 },
    { name: 'status', label: '状态', type: 'dict', dict: 'common_status', required: '岗位状态不能为空' },
    { name: 'remark', label: '岗位备注', type: 'text' },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'code', kind: 'contains' },
    { name: 'status', kind: 'equal' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'simple-list', 'list-all-simple', 'get', 'create', 'update', 'delete', 'delete-list', 'update-status', 'export', 'export-excel'],
  simpleFields: ['id', 'name'],
  order: (a, b) => Number(a.sort ?? 0) - Number(b.sort ?? 0) || a.id - b.id,
  rows: () => POSTS.map(([name, code, status], i) => ({ id: i + 1, name, code, sort: i + 1, status, remark: status === 1 ? '已停用' : '' })),
};

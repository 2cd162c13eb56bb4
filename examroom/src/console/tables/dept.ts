import type { TableDescriptor } from '../types.js';

/** Departments of both schools as one tree (the console reads it whole); phones are mobile numbers, as the form asks. */
export const DEPT_TABLE: TableDescriptor = {
  prefix: '/system/dept',
  noun: '部门',
  exportName: '部门列表',
  fields: [
    { name: 'name', label: '部门名称', type: 'text', required: '部门名称不能为空' },
    { name: 'parentId', label: '上级部门', type: 'number', required: '上级部门不能为空', defaultValue: 0 },
    { name: 'sort', label: '显示顺序', type: 'number', required: '显示顺序不能为空', defaultValue: 0 },
    { name: 'leaderUserId', label: '负责人', type: 'number' },
    { name: 'phone', label: '联系电话', type: 'text' },
    { name: 'email', label: '邮箱', type: 'text' },
    { name: 'status', label: '状态', type: 'dict', dict: 'common_status', required: '状态不能为空' },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'status', kind: 'equal' },
  ],
  actions: ['list', 'simple-list', 'list-all-simple', 'get', 'create', 'update', 'delete'],
  simpleFields: ['id', 'name', 'parentId'],
  tree: { parentField: 'parentId', noParent: '父级部门不存在', hasChildren: '存在子部门，无法删除', ownDescendant: '不能设置自己的子部门为父部门' },
  order: (a, b) => Number(a.sort ?? 0) - Number(b.sort ?? 0) || a.id - b.id,
  rows: () => [
    { id: 100, name: '星河职业学校', parentId: 0, sort: 0, leaderUserId: 1, phone: '13910880000', email: 'office@xinghe.edu.cn', status: 0 },
    { id: 101, name: '教务处', parentId: 100, sort: 1, leaderUserId: 3, phone: '13910880001', email: 'jwc@xinghe.edu.cn', status: 0 },
    { id: 102, name: '信息工程系', parentId: 100, sort: 2, leaderUserId: null, phone: '13910880002', email: 'xx@xinghe.edu.cn', status: 0 },
    { id: 103, name: '计算机应用教研室', parentId: 102, sort: 1, leaderUserId: 2, phone: '', email: '', status: 0 },
    { id: 104, name: '网络技术教研室', parentId: 102, sort: 2, leaderUserId: null, phone: '', email: '', status: 0 },
    { id: 10, name: '计算机应用 2024 级 1 班', parentId: 103, sort: 1, leaderUserId: 2, phone: '', email: '', status: 0 },
    { id: 105, name: '学生处', parentId: 100, sort: 3, leaderUserId: null, phone: '13910880005', email: '', status: 0 },
    { id: 106, name: '后勤处', parentId: 100, sort: 4, leaderUserId: null, phone: '', email: '', status: 1 },
    { id: 20, name: 'Tollemar 调考组', parentId: 0, sort: 9, leaderUserId: null, phone: '', email: '', status: 0 },
  ],
};

import type { TableDescriptor } from '../../types.js';

export const CATEGORY_PREFIX = '/infra/demo02-category';

// [id, name, parentId]: the school's IT course catalogue by specialty.
const CATEGORIES: Array<[number, string, number]> = [
  [1, '软件技术', 0],
  [2, 'Java 程序设计', 1],
  [3, 'Web 前端开发', 1],
  [4, '软件测试', 1],
  [5, '计算机网络技术', 0],
  [6, '路由与交换技术', 5],
  [7, '网络安全基础', 5],
  [8, '大数据技术', 0],
  [9, 'Python 数据分析', 8],
  [10, 'Hadoop 平台运维', 8],
  [11, 'Spring Boot 项目实战', 2],
];

export const CATEGORY_TABLE: TableDescriptor = {
  prefix: CATEGORY_PREFIX,
  noun: '示例分类',
  exportName: '示例分类',
  fields: [
    { name: 'name', label: '名字', type: 'text', required: '名字不能为空' },
    { name: 'parentId', label: '父级编号', type: 'number', required: '父级编号不能为空', defaultValue: 0 },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'parentId', kind: 'equal' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['list', 'get', 'create', 'update', 'delete', 'export-excel'],
  order: (a, b) => a.id - b.id,
  tree: { parentField: 'parentId', noParent: '父级示例分类不存在', hasChildren: '存在子示例分类，无法删除', ownDescendant: '不能设置自己的子示例分类为父示例分类' },
  rows: () => CATEGORIES.map(([id, name, parentId]) => ({ id, name, parentId })),
};

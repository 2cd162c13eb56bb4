import type { TableDescriptor } from '../../../types.js';

const GROUPS = [
  '一号实训楼', '二号实训楼', '网络机房 A', '网络机房 B', '物联网实训室', '嵌入式实训室', '云计算机房', '图书馆',
  '行政楼', '学生宿舍 1 栋', '学生宿舍 2 栋', '食堂', '体育馆', '报告厅', '校门岗亭', '配电房',
  '教学楼一层', '教学楼二层', '教学楼三层', '教学楼四层', '停车场', '大棚实训基地',
];

export const DEVICE_GROUP_TABLE: TableDescriptor = {
  prefix: '/iot/device-group',
  noun: '设备分组',
  fields: [
    { name: 'name', label: '分组名字', type: 'text', required: '分组名字不能为空', unique: '已经存在该名字的设备分组' },
    { name: 'status', label: '分组状态', type: 'dict', dict: 'common_status', required: '分组状态不能为空' },
    { name: 'description', label: '分组描述', type: 'text' },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'simple-list', 'get', 'create', 'update', 'delete'],
  simpleFields: ['id', 'name'],
  rows: () => GROUPS.map((name, i) => ({ id: i + 1, name, status: i === 21 ? 1 : 0, description: `${name}的设备` })),
};

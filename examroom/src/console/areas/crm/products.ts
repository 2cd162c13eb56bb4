import type { TableDescriptor } from '../../types.js';
import { OWNERS } from './people.js';

// The CRM's own catalogue of a vocational school's IT training offers: courses, certificates and lab kits.

export const PRODUCT_PREFIX = '/crm/product';
export const CATEGORY_PREFIX = '/crm/product-category';

// [id, name, parentId]: two levels
const CATEGORIES: Array<[number, string, number]> = [
  [1, '培训课程', 0],
  [2, '编程开发', 1],
  [3, '网络运维', 1],
  [4, '办公应用', 1],
  [5, '认证考试', 0],
  [6, '等级考试', 5],
  [7, '厂商认证', 5],
  [8, '实训设备', 0],
  [9, '网络实训套件', 8],
  [10, '技术服务', 0],
];

export const CRM_CATEGORY_TABLE: TableDescriptor = {
  prefix: CATEGORY_PREFIX,
  noun: '产品分类',
  fields: [
    { name: 'parentId', label: '父级分类', type: 'number', required: '父级分类不能为空', defaultValue: 0 },
    { name: 'name', label: '名称', type: 'text', required: '名称不能为空', unique: '已经存在该名称的产品分类' },
  ],
  filters: [{ name: 'name', kind: 'contains' }],
  actions: ['list', 'get', 'delete'],
  tree: { parentField: 'parentId', noParent: '父级分类不存在', hasChildren: '存在子分类，无法删除', ownDescendant: '不能设置自己为父分类' },
  order: (a, b) => a.id - b.id,
  rows: () => CATEGORIES.map(([id, name, parentId]) => ({ id, name, parentId })),
};

// [name, no, unit, price, status, categoryId, owner, description]
const PRODUCTS: Array<[string, string, number, number, number, number, number, string]> = [
  ['Java Web 开发实战课程', 'KC-JAVA-01', 4, 180, 1, 2, OWNERS.teacher, '64 课时，Spring Boot 与 Vue 前后端项目实训'],
  ['Python 数据分析课程', 'KC-PY-02', 4, 160, 1, 2, OWNERS.teacher, '48 课时，Pandas、Matplotlib 与实训案例'],
  ['前端开发（Vue 3）课程', 'KC-WEB-03', 4, 150, 1, 2, OWNERS.liwei, '40 课时，组件化开发与工程化'],
  ['网络设备配置与管理课程', 'KC-NET-04', 4, 170, 1, 3, OWNERS.liwei, '华为交换机与路由器配置实训'],
  ['Linux 系统运维课程', 'KC-OPS-05', 4, 165.5, 1, 3, OWNERS.sunhao, 'CentOS 与 Ubuntu 服务器运维'],
  ['办公软件高级应用课程', 'KC-OFF-06', 4, 90, 1, 4, OWNERS.zhaomin, 'Excel 函数、数据透视与 PPT 设计'],
  ['全国计算机等级考试二级培训', 'KS-NCRE-2', 5, 680, 1, 6, OWNERS.zhaomin, '含模拟考试与上机辅导'],
  ['华为 HCIA 认证培训', 'KS-HCIA-01', 5, 2980, 1, 7, OWNERS.liwei, '含认证考试券一张'],
  ['红帽 RHCSA 认证培训', 'KS-RHCSA-01', 5, 3580, 0, 7, OWNERS.sunhao, '本期暂停招生'],
  ['网络综合布线实训套件', 'SB-NET-KIT', 3, 4580, 1, 9, OWNERS.teacher, '配线架、模块、压线钳及测线仪'],
  ['物联网实训箱', 'SB-IOT-BOX', 2, 6980, 1, 8, OWNERS.wangfang, '传感器、网关与实验指导书'],
  ['机房运维年度服务', 'FW-JF-YEAR', 6, 12800, 1, 10, OWNERS.admin, '每月巡检一次，故障 4 小时响应'],
];

export const CRM_PRODUCT_TABLE: TableDescriptor = {
  prefix: PRODUCT_PREFIX,
  noun: '产品',
  exportName: '产品',
  fields: [
    { name: 'name', label: '产品名称', type: 'text', required: '产品名称不能为空' },
    { name: 'no', label: '产品编码', type: 'text', required: '产品编码不能为空', unique: '已经存在该编码的产品' },
    { name: 'unit', label: '产品单位', type: 'dict', dict: 'crm_product_unit' },
    { name: 'price', label: '价格', type: 'number', required: '价格不能为空' },
    { name: 'status', label: '上架状态', type: 'dict', dict: 'crm_product_status', required: '状态不能为空' },
    { name: 'categoryId', label: '产品分类', type: 'number', required: '产品分类ID不能为空' },
    { name: 'description', label: '产品描述', type: 'text' },
    { name: 'ownerUserId', label: '负责人', type: 'number', required: '负责人不能为空' },
    { name: 'creator', label: '创建人', type: 'number', noExport: true },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'status', kind: 'equal' },
  ],
  actions: ['page', 'get', 'delete', 'export-excel'],
  simpleFields: ['id', 'name', 'no', 'unit', 'price'],
  rows: () => PRODUCTS.map(([name, no, unit, price, status, categoryId, ownerUserId, description]) => ({
    name, no, unit, price, status, categoryId, ownerUserId, description, creator: ownerUserId,
  })),
};

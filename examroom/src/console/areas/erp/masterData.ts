import type { FieldSpec, TableAction, TableDescriptor } from '../../types.js';

// The ERP master data of the school's teaching-equipment store: products, categories, units,
// warehouses, settlement accounts, suppliers and customers.

const CRUD: TableAction[] = ['page', 'simple-list', 'get', 'create', 'update', 'delete', 'export-excel'];
const status = (required: string): FieldSpec => ({ name: 'status', label: '状态', type: 'dict', dict: 'common_status', required, defaultValue: 0 });

// [name, code, parentId]
const CATEGORIES: Array<[number, string, string, number]> = [
  [1, '计算机整机', 'computer', 0],
  [2, '笔记本电脑', 'laptop', 1],
  [3, '台式电脑', 'desktop', 1],
  [4, '计算机配件', 'parts', 0],
  [5, '存储设备', 'storage', 4],
  [6, '输入设备', 'input', 4],
  [7, '网络设备', 'network', 0],
  [8, '交换机', 'switch', 7],
  [9, '线材耗材', 'cable', 7],
  [10, '办公耗材', 'office', 0],
];

export const CATEGORY_TABLE: TableDescriptor = {
  prefix: '/erp/product-category',
  noun: '产品分类',
  exportName: '产品分类',
  fields: [
    { name: 'parentId', label: '上级编号', type: 'number', required: '上级编号不能为空', defaultValue: 0 },
    { name: 'name', label: '名称', type: 'text', required: '名称不能为空' },
    { name: 'code', label: '编码', type: 'text', required: '编码不能为空', unique: '已经存在该编码的产品分类' },
    { name: 'sort', label: '排序', type: 'number', required: '排序不能为空' },
    status('状态不能为空'),
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'status', kind: 'equal' },
  ],
  actions: ['list', 'simple-list', 'get', 'create', 'update', 'delete', 'export-excel'],
  simpleFields: ['id', 'name', 'parentId'],
  tree: { parentField: 'parentId', noParent: '上级产品分类不存在', hasChildren: '存在子产品分类，无法删除', ownDescendant: '不能设置自己的子分类为上级分类' },
  order: (a, b) => Number(a.sort ?? 0) - Number(b.sort ?? 0) || a.id - b.id,
  rows: () => CATEGORIES.map(([id, name, code, parentId], i) => ({ id, name, code, parentId, sort: i + 1, status: 0 })),
};

const UNITS = ['台', '个', '箱', '米', '卷', '包', '支', '盒', '套', '张', '本', '件', '把', '根', '对', '块', '瓶', '桶', '片', '条', '组', '副', '千克'];

export const UNIT_TABLE: TableDescriptor = {
  prefix: '/erp/product-unit',
  noun: '产品单位',
  exportName: '产品单位',
  fields: [
    { name: 'name', label: '单位名字', type: 'text', required: '单位名字不能为空', unique: '已经存在该名字的产品单位' },
    status('单位状态不能为空'),
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'status', kind: 'equal' },
  ],
  actions: CRUD,
  order: (a, b) => a.id - b.id,
  rows: () => UNITS.map((name, i) => ({ id: i + 1, name, status: i === UNITS.length - 1 ? 1 : 0 })),
};

// [name, barCode, categoryId, unitId, standard, purchasePrice, salePrice, minPrice]
const PRODUCTS: Array<[string, string, number, number, string, number, number, number | null]> = [
  ['联想 ThinkPad E14 笔记本', '6901001000011', 2, 1, 'i5/16G/512G', 4299, 4999, 4599],
  ['惠普 战66 笔记本', '6901001000028', 2, 1, 'i7/16G/1T', 5199, 5899, 5499],
  ['戴尔 OptiPlex 3000 台式机', '6901001000035', 3, 1, 'i5/8G/256G', 3299, 3899, 3599],
  ['联想 启天 M437 台式机', '6901001000042', 3, 1, 'i3/8G/512G', 2899, 3399, 3099],
  ['金士顿 16GB DDR4 内存条', '6901001000059', 4, 2, 'DDR4 3200', 239, 299, 269],
  ['三星 980 500GB 固态硬盘', '6901001000066', 5, 2, 'M.2 NVMe', 329, 399, 359],
  ['闪迪 64GB U盘', '6901001000073', 5, 2, 'USB 3.0', 39, 59, 49],
  ['希捷 2TB 移动硬盘', '6901001000080', 5, 2, 'USB 3.0', 459, 549, 499],
  ['罗技 M330 静音鼠标', '6901001000097', 6, 2, '无线', 79, 109, 95],
  ['罗技 K120 键盘', '6901001000103', 6, 2, 'USB 有线', 59, 89, 75],
  ['雷柏 键鼠套装', '6901001000110', 6, 9, '无线', 99, 139, 119],
  ['华为 S5735 24 口交换机', '6901001000127', 8, 1, '千兆 24 口', 2580, 2980, 2780],
  ['TP-Link 8 口交换机', '6901001000134', 8, 1, '千兆 8 口', 129, 169, 149],
  ['TP-Link 无线路由器', '6901001000141', 7, 1, 'AX3000', 299, 369, 339],
  ['超五类网线', '6901001000158', 9, 3, '305 米/箱', 420, 520, 480],
  ['六类网线', '6901001000165', 9, 3, '305 米/箱', 560, 680, 620],
  ['RJ45 水晶头', '6901001000172', 9, 8, '100 个/盒', 25, 39, 32],
  ['HDMI 高清线 1.5 米', '6901001000189', 9, 20, '1.5 米', 15, 25, 20],
  ['网络测线仪', '6901001000196', 7, 1, '双头', 45, 69, 59],
  ['压线钳', '6901001000202', 7, 13, 'RJ45/RJ11', 35, 55, 45],
  ['A4 打印纸', '6901001000219', 10, 6, '70g 500 张/包', 18.5, 25, 22],
  ['HP 88A 硒鼓', '6901001000226', 10, 2, 'CC388A', 95, 139, 119],
  ['白板笔', '6901001000233', 10, 7, '黑色', 1.2, 2.5, null],
  ['投影仪幕布', '6901001000240', 10, 14, '100 寸', 260, 329, 299],
  ['教学用机箱（拆装实训）', '6901001000257', 4, 1, 'ATX', 168, 218, 198],
];

export const PRODUCT_TABLE: TableDescriptor = {
  prefix: '/erp/product',
  noun: '产品',
  exportName: '产品',
  fields: [
    { name: 'name', label: '名称', type: 'text', required: '产品名称不能为空' },
    { name: 'barCode', label: '条码', type: 'text', required: '产品条码不能为空', unique: '已经存在该条码的产品' },
    { name: 'categoryId', label: '分类编号', type: 'number', required: '产品分类编号不能为空' },
    { name: 'unitId', label: '单位编号', type: 'number', required: '单位编号不能为空' },
    status('产品状态不能为空'),
    { name: 'standard', label: '规格', type: 'text' },
    { name: 'expiryDay', label: '保质期天数', type: 'number' },
    { name: 'weight', label: '重量（kg）', type: 'number' },
    { name: 'purchasePrice', label: '采购价格', type: 'number' },
    { name: 'salePrice', label: '销售价格', type: 'number' },
    { name: 'minPrice', label: '最低价格', type: 'number' },
    { name: 'remark', label: '备注', type: 'text' },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'categoryId', kind: 'equal' },
  ],
  actions: CRUD,
  simpleFields: ['id', 'name', 'barCode', 'unitId', 'purchasePrice', 'salePrice', 'minPrice'],
  rows: () =>
    PRODUCTS.map(([name, barCode, categoryId, unitId, standard, purchasePrice, salePrice, minPrice], i) => ({
      id: i + 1, name, barCode, categoryId, unitId, standard, purchasePrice, salePrice, minPrice, status: 0,
      expiryDay: null, weight: null, remark: '',
    })),
};

export const WAREHOUSE_TABLE: TableDescriptor = {
  prefix: '/erp/warehouse',
  noun: '仓库',
  exportName: '仓库',
  fields: [
    { name: 'name', label: '仓库名称', type: 'text', required: '仓库名称不能为空', unique: '已经存在该名字的仓库' },
    { name: 'address', label: '仓库地址', type: 'text' },
    status('开启状态不能为空'),
    { name: 'warehousePrice', label: '仓储费', type: 'number' },
    { name: 'truckagePrice', label: '搬运费', type: 'number' },
    { name: 'principal', label: '负责人', type: 'text' },
    { name: 'sort', label: '排序', type: 'number', required: '排序不能为空' },
    { name: 'remark', label: '备注', type: 'text' },
    { name: 'defaultStatus', label: '是否默认', type: 'boolean', defaultValue: false },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'status', kind: 'equal' },
  ],
  actions: CRUD,
  simpleFields: ['id', 'name', 'defaultStatus'],
  order: (a, b) => Number(a.sort ?? 0) - Number(b.sort ?? 0) || a.id - b.id,
  rows: () => [
    { id: 1, name: '信息楼设备总库', address: '信息楼一层 102', status: 0, warehousePrice: 0.5, truckagePrice: 20, principal: '王建国', sort: 1, remark: '', defaultStatus: true },
    { id: 2, name: '实训楼耗材库', address: '实训楼三层 305', status: 0, warehousePrice: 0.3, truckagePrice: 10, principal: '李晓梅', sort: 2, remark: '网线、耗材', defaultStatus: false },
    { id: 3, name: '图书馆备品库', address: '图书馆负一层', status: 0, warehousePrice: 0.2, truckagePrice: 10, principal: '赵磊', sort: 3, remark: '', defaultStatus: false },
  ],
};

export const ACCOUNT_TABLE: TableDescriptor = {
  prefix: '/erp/account',
  noun: '结算账户',
  exportName: 'ERP 结算账户',
  fields: [
    { name: 'name', label: '名称', type: 'text', required: '名称不能为空', unique: '已经存在该名字的结算账户' },
    { name: 'no', label: '编码', type: 'text' },
    { name: 'remark', label: '备注', type: 'text' },
    status('开启状态不能为空'),
    { name: 'sort', label: '排序', type: 'number', required: '排序不能为空' },
    { name: 'defaultStatus', label: '是否默认', type: 'boolean', defaultValue: false },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'no', kind: 'contains' },
    { name: 'remark', kind: 'contains' },
  ],
  actions: CRUD,
  simpleFields: ['id', 'name', 'defaultStatus'],
  order: (a, b) => Number(a.sort ?? 0) - Number(b.sort ?? 0) || a.id - b.id,
  rows: () => [
    { id: 1, name: '学校基本户（工商银行）', no: '6222 0210 0100 8888', remark: '', status: 0, sort: 1, defaultStatus: true },
    { id: 2, name: '实训中心专户（建设银行）', no: '6217 0000 1000 6666', remark: '实训设备采购', status: 0, sort: 2, defaultStatus: false },
    { id: 3, name: '现金', no: 'XJ-01', remark: '', status: 0, sort: 3, defaultStatus: false },
  ],
};

const partnerFields = (nameRule: string, taken: string): FieldSpec[] => [
  { name: 'name', label: '名称', type: 'text', required: nameRule, unique: taken },
  { name: 'contact', label: '联系人', type: 'text' },
  { name: 'mobile', label: '手机号码', type: 'text' },
  { name: 'telephone', label: '联系电话', type: 'text' },
  { name: 'email', label: '电子邮箱', type: 'text' },
  { name: 'fax', label: '传真', type: 'text' },
  { name: 'remark', label: '备注', type: 'text' },
  { ...status('开启状态不能为空'), label: '开启状态' },
  { name: 'sort', label: '排序', type: 'number', required: '排序不能为空' },
  { name: 'taxNo', label: '纳税人识别号', type: 'text' },
  { name: 'taxPercent', label: '税率(%)', type: 'number' },
  { name: 'bankName', label: '开户行', type: 'text' },
  { name: 'bankAccount', label: '开户账号', type: 'text' },
  { name: 'bankAddress', label: '开户地址', type: 'text' },
];

const partnerFilters = [
  { name: 'name', kind: 'contains' as const },
  { name: 'mobile', kind: 'contains' as const },
  { name: 'telephone', kind: 'contains' as const },
];

function partners(names: Array<[string, string]>) {
  return names.map(([name, contact], i) => ({
    id: i + 1, name, contact, mobile: `1390000${String(1001 + i)}`, telephone: `010-6666${String(1000 + i)}`,
    email: '', fax: '', remark: '', status: 0, sort: i + 1, taxNo: '', taxPercent: 13, bankName: '', bankAccount: '', bankAddress: '',
  }));
}

export const SUPPLIER_TABLE: TableDescriptor = {
  prefix: '/erp/supplier',
  noun: '供应商',
  exportName: 'ERP 供应商',
  fields: partnerFields('名称不能为空', '已经存在该名字的供应商'),
  filters: partnerFilters,
  actions: CRUD,
  rows: () => partners([['联想（北京）教育装备有限公司', '刘志强'], ['华为技术服务中心', '孙海燕'], ['京东企业购', '周敏'], ['星河办公用品批发部', '吴芳']]),
};

export const CUSTOMER_TABLE: TableDescriptor = {
  prefix: '/erp/customer',
  noun: '客户',
  exportName: '客户',
  fields: partnerFields('客户名称不能为空', '已经存在该名字的客户'),
  filters: partnerFilters,
  actions: CRUD,
  rows: () => partners([['信息工程系实训室', '陈老师'], ['星河职校继续教育学院', '黄伟'], ['城南社区学院', '郑丽'], ['青禾科技培训中心', '冯涛']]),
};

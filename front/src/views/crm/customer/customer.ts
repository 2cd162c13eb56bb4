// The customer lists (by scene and the public pool) and the customer form.

import { CustomerApi } from '@/api/crm/customer'
import type { CustomerVO } from '@/api/crm/customer'
import type { ColumnSpec, CrudFormDescriptor, CrudListDescriptor, FieldSpec } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

import { signedInUserId } from '../components/crmOptions'
import { addressText, leadFields } from '../components/leadFields'

const filters: FieldSpec[] = [
  { field: 'name', label: '客户名称', kind: 'input', placeholder: '请输入客户名称' },
  { field: 'mobile', label: '手机', kind: 'input', placeholder: '请输入手机' },
  { field: 'industryId', label: '所属行业', kind: 'dictSelect', dictType: DICT_TYPE.CRM_CUSTOMER_INDUSTRY, placeholder: '请选择所属行业' },
  { field: 'level', label: '客户级别', kind: 'dictSelect', dictType: DICT_TYPE.CRM_CUSTOMER_LEVEL, placeholder: '请选择客户级别' },
  { field: 'source', label: '客户来源', kind: 'dictSelect', dictType: DICT_TYPE.CRM_CUSTOMER_SOURCE, placeholder: '请选择客户来源' },
]

type Column = ColumnSpec<CustomerVO>

const head: Column[] = [
  { field: 'name', label: '客户名称', minWidth: 180 },
  { field: 'source', label: '客户来源', kind: 'dict', dictType: DICT_TYPE.CRM_CUSTOMER_SOURCE, width: 100 },
  { field: 'mobile', label: '手机', width: 120 },
  { field: 'telephone', label: '电话', width: 130 },
  { field: 'email', label: '邮箱', width: 200 },
  { field: 'level', label: '客户级别', kind: 'dict', dictType: DICT_TYPE.CRM_CUSTOMER_LEVEL, width: 150 },
  { field: 'industryId', label: '客户行业', kind: 'dict', dictType: DICT_TYPE.CRM_CUSTOMER_INDUSTRY, width: 160 },
  { field: 'contactNextTime', label: '下次联系时间', kind: 'date' },
  { field: 'remark', label: '备注', width: 200, tooltip: true },
]
const lockColumn: Column = { field: 'lockStatus', label: '锁定状态', kind: 'dict', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING, width: 100 }
const followUp: Column[] = [
  { field: 'dealStatus', label: '成交状态', kind: 'dict', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING, width: 100 },
  { field: 'contactLastTime', label: '最后跟进时间', kind: 'date' },
  { field: 'contactLastContent', label: '最后跟进记录', width: 200, tooltip: true },
]
const owned: Column[] = [
  { field: 'detailAddress', label: '地址', width: 200, formatter: (row) => addressText(row) },
  { field: 'poolDay', label: '距离进入公海天数', width: 140, formatter: (row) => poolDayText(row.poolDay) },
  { field: 'ownerUserName', label: '负责人', width: 100 },
  { field: 'ownerUserDeptName', label: '所属部门', width: 140 },
]
const tail: Column[] = [
  { field: 'updateTime', label: '更新时间', kind: 'date' },
  { field: 'createTime', label: '创建时间', kind: 'date' },
  { field: 'creatorName', label: '创建人', width: 100 },
]

/** "距离进入公海天数": the days followed by " 天"; empty while no pool rule applies. */
export function poolDayText(poolDay: number | null | undefined): string {
  return poolDay === null || poolDay === undefined ? '' : `${poolDay} 天`
}

export const customerList: CrudListDescriptor<CustomerVO> = {
  name: '客户',
  api: CustomerApi,
  permission: 'crm:customer',
  // The scene is set by the tabs and survives a reset.
  fixedQuery: { sceneType: '1' },
  keepOnReset: ['sceneType'],
  filters,
  columns: [...head, lockColumn, ...followUp, ...owned, ...tail],
  actionsFixed: true,
  actionsWidth: 130,
  exportable: true,
}

export const customerPoolList: CrudListDescriptor<CustomerVO> = {
  name: '客户公海',
  api: CustomerApi,
  permission: 'crm:customer',
  // Always the pool, never a scene: a reset comes back to the same query.
  fixedQuery: { pool: true },
  filters,
  columns: [...head, ...followUp, ...tail],
  actions: { edit: false, delete: false },
  exportable: true,
}

export const customerForm: CrudFormDescriptor<CustomerVO> = {
  api: CustomerApi,
  width: '800',
  labelWidth: '110px',
  initial: () => ({ id: undefined, name: '', ownerUserId: signedInUserId() }),
  fields: leadFields('客户名称'),
  rules: {
    name: [{ required: true, message: '客户名称不能为空', trigger: 'blur' }],
    ownerUserId: [{ required: true, message: '负责人不能为空', trigger: 'change' }],
  },
}

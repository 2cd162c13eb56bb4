// The ownership limit lists and their form, one of each per limit kind.

import type { InjectionKey } from 'vue'

import { CustomerLimitConfigApi, LimitConfType } from '@/api/crm/customer/limitConfig'
import type { CustomerLimitConfigVO } from '@/api/crm/customer/limitConfig'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'

import { ownerOptions } from '../../components/crmOptions'

/** The kind of the tab a form was opened from. */
export const LIMIT_TYPE_KEY: InjectionKey<LimitConfType> = Symbol('crm-limit-type')

export const LIMIT_TABS = [
  { label: '拥有客户数限制', type: LimitConfType.CUSTOMER_QUANTITY_LIMIT },
  { label: '锁定客户数限制', type: LimitConfType.CUSTOMER_LOCK_LIMIT },
]

const maxCountLabel = (type: LimitConfType) => (type === LimitConfType.CUSTOMER_QUANTITY_LIMIT ? '拥有客户数上限' : '锁定客户数上限')

/** Names of the rule's users or departments, joined by "，". */
export function joinedNames(records: Array<{ nickname?: string; name?: string }> | undefined): string {
  return (records ?? []).map((record) => record.nickname ?? record.name ?? '').join('，')
}

export function limitConfigList(type: LimitConfType): CrudListDescriptor<CustomerLimitConfigVO> {
  return {
    name: '客户限制配置',
    api: CustomerLimitConfigApi,
    permission: 'crm:customer-limit-config',
    fixedQuery: { type },
    filters: [],
    columns: [
      { field: 'id', label: '编号', width: 80 },
      { field: 'users', label: '规则适用人群', minWidth: 180, formatter: (row) => joinedNames(row.users) },
      { field: 'depts', label: '规则适用部门', minWidth: 180, formatter: (row) => joinedNames(row.depts) },
      { field: 'maxCount', label: maxCountLabel(type), width: 140 },
      ...(type === LimitConfType.CUSTOMER_QUANTITY_LIMIT
        ? [{ field: 'dealCountEnabled', label: '成交客户是否占用拥有客户数', width: 220, formatter: (row: CustomerLimitConfigVO) => (row.dealCountEnabled ? '是' : '否') }]
        : []),
      { field: 'createTime', label: '创建时间', kind: 'date' },
    ],
    actionsWidth: 130,
  }
}

export function limitConfigForm(type: LimitConfType): CrudFormDescriptor<CustomerLimitConfigVO> {
  return {
    api: CustomerLimitConfigApi,
    labelWidth: '200px',
    initial: () => ({ id: undefined, type, userIds: [], deptIds: [], maxCount: undefined, dealCountEnabled: false }),
    fields: [
      { field: 'userIds', label: '规则适用人群', kind: 'select', options: () => ownerOptions.value, props: { multiple: true, filterable: true }, placeholder: '请选择规则适用人群' },
      { field: 'deptIds', label: '规则适用部门', kind: 'select', placeholder: '请选择规则适用部门' },
      { field: 'maxCount', label: maxCountLabel(type), kind: 'number', placeholder: '请输入数量上限', props: { min: 0, precision: 0 } },
      ...(type === LimitConfType.CUSTOMER_QUANTITY_LIMIT ? [{ field: 'dealCountEnabled', label: '成交客户是否占用拥有客户数', kind: 'switch' as const }] : []),
    ],
    rules: {
      type: [{ required: true, message: '规则类型不能为空', trigger: 'change' }],
      maxCount: [{ required: true, message: '数量上限不能为空', trigger: 'blur' }],
    },
  }
}

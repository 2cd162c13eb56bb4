// The fields a clue shares with the customer it becomes: one list for both forms.

import type { FieldSpec } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

import { ownerOptions } from './crmOptions'

/** The form's fields after the record's name ("线索名称" or "客户名称"). */
export function leadFields(nameLabel: string): FieldSpec[] {
  return [
    { field: 'name', label: nameLabel, kind: 'input', placeholder: `请输入${nameLabel}` },
    { field: 'source', label: '客户来源', kind: 'dictSelect', dictType: DICT_TYPE.CRM_CUSTOMER_SOURCE, placeholder: '请选择客户来源' },
    { field: 'mobile', label: '手机', kind: 'input', placeholder: '请输入手机' },
    { field: 'ownerUserId', label: '负责人', kind: 'select', options: () => ownerOptions.value, placeholder: '请选择负责人' },
    { field: 'telephone', label: '电话', kind: 'input', placeholder: '请输入电话' },
    { field: 'email', label: '邮箱', kind: 'input', placeholder: '请输入邮箱' },
    { field: 'wechat', label: '微信', kind: 'input', placeholder: '请输入微信' },
    { field: 'qq', label: 'QQ', kind: 'input', placeholder: '请输入QQ' },
    { field: 'industryId', label: '客户行业', kind: 'dictSelect', dictType: DICT_TYPE.CRM_CUSTOMER_INDUSTRY, placeholder: '请选择客户行业' },
    { field: 'level', label: '客户级别', kind: 'dictSelect', dictType: DICT_TYPE.CRM_CUSTOMER_LEVEL, placeholder: '请选择客户级别' },
    { field: 'areaId', label: '地址', kind: 'select', placeholder: '请选择地址' },
    { field: 'detailAddress', label: '详细地址', kind: 'input', placeholder: '请输入详细地址' },
    { field: 'contactNextTime', label: '下次联系时间', kind: 'datetime', placeholder: '选择下次联系时间' },
    { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入备注' },
  ]
}

/** "地址" of a list row: the area's name and the detail. */
export function addressText(row: { areaName?: string; detailAddress?: string }): string {
  return [row.areaName, row.detailAddress].filter(Boolean).join(' ')
}

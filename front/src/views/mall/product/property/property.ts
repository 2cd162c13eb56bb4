// The property list and form; each property's values have a page of their own.

import { PropertyApi } from '@/api/mall/product/property'
import type { PropertyVO } from '@/api/mall/product/property'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'

export const propertyList: CrudListDescriptor<PropertyVO> = {
  name: '商品属性',
  api: PropertyApi,
  permission: 'product:property',
  filters: [
    { field: 'name', label: '名称', kind: 'input', placeholder: '请输入名称' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'name', label: '属性名称' },
    { field: 'remark', label: '备注', tooltip: true },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

export const propertyForm: CrudFormDescriptor<PropertyVO> = {
  api: PropertyApi,
  initial: () => ({ id: undefined, name: '', remark: '' }),
  fields: [
    { field: 'name', label: '名称', kind: 'input', placeholder: '请输入名称' },
    { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入内容' },
  ],
  rules: { name: [{ required: true, message: '名称不能为空', trigger: 'blur' }] },
}

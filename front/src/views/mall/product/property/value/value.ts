// The values of one property: the page is opened for a property and keeps it in every query.

import { reactive } from 'vue'

import { PropertyApi, PropertyValueApi } from '@/api/mall/product/property'
import type { PropertyValueVO } from '@/api/mall/product/property'
import type { CrudFormDescriptor, CrudListDescriptor, FieldOption } from '@/components/CrudList/types'

export const valueList: CrudListDescriptor<PropertyValueVO> = {
  name: '商品属性值',
  api: PropertyValueApi,
  permission: 'product:property',
  embedded: { field: 'propertyId' },
  filters: [{ field: 'name', label: '名称', kind: 'input', placeholder: '请输入名称' }],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'name', label: '属性值名称' },
    { field: 'remark', label: '备注', tooltip: true },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

/** The one property the page is opened for, as the choice of its select. */
export const currentProperty = reactive<{ options: FieldOption[] }>({ options: [] })

export async function loadProperty(propertyId: number): Promise<void> {
  const property = await PropertyApi.get(propertyId)
  currentProperty.options = [{ label: property.name, value: Number(property.id) }]
}

export const valueForm: CrudFormDescriptor<PropertyValueVO> = {
  api: PropertyValueApi,
  initial: () => ({ id: undefined, propertyId: undefined, name: '', remark: '' }),
  fields: [
    { field: 'propertyId', label: '属性项', kind: 'select', options: () => currentProperty.options, props: { disabled: true } },
    { field: 'name', label: '名称', kind: 'input', placeholder: '请输入名称' },
    { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入内容' },
  ],
  rules: {
    propertyId: [{ required: true, message: '属性不能为空', trigger: 'blur' }],
    name: [{ required: true, message: '名称不能为空', trigger: 'blur' }],
  },
}

// The category tree and its form: the tree-table layout of the code generator.

import { Demo02CategoryApi } from '@/api/infra/demo/demo02'
import type { Demo02CategoryVO } from '@/api/infra/demo/demo02'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'

/** The root entry of the parent picker: a category under it is a top-level one. */
export const CATEGORY_ROOT = { id: 0, name: '顶级示例分类' }

export const demo02CategoryList: CrudListDescriptor<Demo02CategoryVO> = {
  name: '示例分类',
  api: Demo02CategoryApi,
  permission: 'infra:demo02-category',
  striped: true,
  tree: {},
  filters: [
    { field: 'name', label: '名字', kind: 'input', placeholder: '请输入名字' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'name', label: '名字', tooltip: true },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  exportable: true,
}

export const demo02CategoryForm: CrudFormDescriptor<Demo02CategoryVO> = {
  api: Demo02CategoryApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, name: '', parentId: undefined }),
  fields: [
    { field: 'name', label: '名字', kind: 'input', placeholder: '请输入名字' },
    { field: 'parentId', label: '父级编号', kind: 'select', placeholder: '请选择父级编号' },
  ],
  rules: {
    name: [{ required: true, message: '名字不能为空', trigger: 'blur' }],
    parentId: [{ required: true, message: '父级编号不能为空', trigger: 'blur' }],
  },
}

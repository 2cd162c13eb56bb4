// The two-level CRM product category tree and its form.

import { ProductCategoryApi } from '@/api/crm/product/category'
import type { ProductCategoryVO } from '@/api/crm/product/category'
import type { CrudFormDescriptor, CrudListDescriptor, FieldOption } from '@/components/CrudList/types'

/** A choice of the parent list; the edited category itself is disabled. */
export interface ParentOption extends FieldOption {
  disabled: boolean
}

/** The parent of a top-level category. */
export const TOP_LEVEL: ParentOption = { label: '顶级分类', value: 0, disabled: false }

export const categoryList: CrudListDescriptor<ProductCategoryVO> = {
  name: '产品分类',
  api: ProductCategoryApi,
  permission: 'crm:product-category',
  filters: [{ field: 'name', label: '名称', kind: 'input', placeholder: '请输入名称' }],
  columns: [
    { field: 'id', label: '分类编号' },
    { field: 'name', label: '分类名称' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  tree: {},
}

/**
 * The parents a category may have: the top level or a top-level category. The edited category is
 * offered but disabled, since a category under itself would drop out of the tree.
 */
export function parentOptions(categories: readonly ProductCategoryVO[], ownId: number | undefined): ParentOption[] {
  return [
    TOP_LEVEL,
    ...categories
      .filter((category) => category.parentId === 0)
      .map((category) => ({ label: category.name, value: category.id as number, disabled: category.id === ownId })),
  ]
}

export const categoryForm: CrudFormDescriptor<ProductCategoryVO> = {
  api: ProductCategoryApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, parentId: undefined as unknown as number, name: '' }),
  fields: [
    { field: 'parentId', label: '父级分类', kind: 'select', placeholder: '请选择父级分类' },
    { field: 'name', label: '名称', kind: 'input', placeholder: '请输入名称' },
  ],
  rules: {
    parentId: [{ required: true, message: '父级分类不能为空', trigger: 'change' }],
    name: [{ required: true, message: '名称不能为空', trigger: 'blur' }],
  },
}

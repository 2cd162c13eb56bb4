// The product category tree list and form.

import { ProductCategoryApi } from '@/api/erp/product/category'
import type { ErpProductCategoryVO } from '@/api/erp/product/category'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

/** The root of the parent tree: a category under it is stored with parent 0. */
export const CATEGORY_ROOT = { id: 0, name: '顶级产品分类' }

export const categoryList: CrudListDescriptor<ErpProductCategoryVO> = {
  name: '产品分类',
  api: ProductCategoryApi,
  permission: 'erp:product-category',
  filters: [
    { field: 'name', label: '分类名称', kind: 'input', placeholder: '请输入分类名称' },
    { field: 'status', label: '开启状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择开启状态' },
  ],
  columns: [
    { field: 'code', label: '编码' },
    { field: 'name', label: '名称' },
    { field: 'sort', label: '排序' },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  tree: {},
  exportable: true,
}

export const categoryForm: CrudFormDescriptor<ErpProductCategoryVO> = {
  api: ProductCategoryApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, parentId: undefined as unknown as number, name: '', code: '', sort: undefined, status: EnableStatus.ENABLE }),
  fields: [
    { field: 'parentId', label: '上级编号', kind: 'select', placeholder: '请选择上级编号' },
    { field: 'name', label: '名称', kind: 'input', placeholder: '请输入名称' },
    { field: 'code', label: '编码', kind: 'input', placeholder: '请输入编码' },
    { field: 'sort', label: '排序', kind: 'number', placeholder: '请输入排序', props: { precision: 0 } },
    { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
  ],
  rules: {
    parentId: [{ required: true, message: '上级编号不能为空', trigger: 'blur' }],
    name: [{ required: true, message: '名称不能为空', trigger: 'blur' }],
    code: [{ required: true, message: '编码不能为空', trigger: 'blur' }],
    sort: [{ required: true, message: '排序不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '状态不能为空', trigger: 'blur' }],
  },
}

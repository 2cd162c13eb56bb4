// The product category list and form.

import { ProductCategoryApi } from '@/api/iot/product/category'
import type { ProductCategoryVO } from '@/api/iot/product/category'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const productCategoryList: CrudListDescriptor<ProductCategoryVO> = {
  name: '产品分类',
  api: ProductCategoryApi,
  permission: 'iot:product-category',
  filters: [
    { field: 'name', label: '分类名字', kind: 'input', placeholder: '请输入分类名字' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: 'ID' },
    { field: 'name', label: '名字' },
    { field: 'sort', label: '排序' },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'description', label: '描述' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

export const productCategoryForm: CrudFormDescriptor<ProductCategoryVO> = {
  api: ProductCategoryApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, name: '', sort: 0, status: EnableStatus.ENABLE, description: '' }),
  fields: [
    { field: 'name', label: '分类名字', kind: 'input', placeholder: '请输入分类名字' },
    { field: 'sort', label: '分类排序', kind: 'number', placeholder: '请输入分类排序', props: { min: 0 } },
    { field: 'status', label: '分类状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'description', label: '分类描述', kind: 'textarea', placeholder: '请输入分类描述' },
  ],
  rules: {
    name: [{ required: true, message: '分类名字不能为空', trigger: 'blur' }],
    sort: [{ required: true, message: '分类排序不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '分类状态不能为空', trigger: 'blur' }],
  },
}

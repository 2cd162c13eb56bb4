// The CRM product list and form.

import { ProductApi } from '@/api/crm/product'
import type { ProductVO } from '@/api/crm/product'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'
import { erpPriceInputFormatter } from '@/utils'

import { ownerOptions, signedInUserId } from '../components/crmOptions'

export const productList: CrudListDescriptor<ProductVO> = {
  name: '产品',
  api: ProductApi,
  permission: 'crm:product',
  filters: [
    { field: 'name', label: '产品名称', kind: 'input', placeholder: '请输入产品名称' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.CRM_PRODUCT_STATUS, placeholder: '请选择状态' },
  ],
  columns: [
    { field: 'name', label: '产品名称', minWidth: 180 },
    { field: 'categoryName', label: '产品类型', minWidth: 120 },
    { field: 'unit', label: '产品单位', kind: 'dict', dictType: DICT_TYPE.CRM_PRODUCT_UNIT },
    { field: 'no', label: '产品编码', minWidth: 120 },
    { field: 'price', label: '价格（元）', formatter: (_row, value) => erpPriceInputFormatter(value as number) },
    { field: 'description', label: '产品描述', minWidth: 160, tooltip: true },
    { field: 'status', label: '上架状态', kind: 'dict', dictType: DICT_TYPE.CRM_PRODUCT_STATUS },
    { field: 'ownerUserName', label: '负责人' },
    { field: 'updateTime', label: '更新时间', kind: 'date' },
    { field: 'creatorName', label: '创建人' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  actionsFixed: true,
  exportable: true,
}

export const productForm: CrudFormDescriptor<ProductVO> = {
  api: ProductApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, name: '', no: '', unit: undefined, price: undefined, status: undefined, categoryId: undefined, description: '', ownerUserId: signedInUserId() }),
  fields: [
    { field: 'name', label: '产品名称', kind: 'input', placeholder: '请输入产品名称' },
    // Products are not transferred: the owner is chosen once, when the product is created.
    { field: 'ownerUserId', label: '负责人', kind: 'select', options: () => ownerOptions.value, fixedOnUpdate: true, placeholder: '请选择负责人' },
    { field: 'categoryId', label: '产品类型', kind: 'select', placeholder: '请选择产品类型' },
    { field: 'unit', label: '产品单位', kind: 'dictSelect', dictType: DICT_TYPE.CRM_PRODUCT_UNIT, placeholder: '请选择单位' },
    { field: 'no', label: '产品编码', kind: 'input', placeholder: '请输入产品编码' },
    { field: 'price', label: '价格', kind: 'number', placeholder: '请输入价格', props: { min: 0, precision: 2 } },
    { field: 'description', label: '产品描述', kind: 'input', placeholder: '请输入产品描述' },
    { field: 'status', label: '上架状态', kind: 'dictRadio', dictType: DICT_TYPE.CRM_PRODUCT_STATUS },
  ],
  rules: {
    name: [{ required: true, message: '产品名称不能为空', trigger: 'blur' }],
    ownerUserId: [{ required: true, message: '负责人不能为空', trigger: 'change' }],
    categoryId: [{ required: true, message: '产品分类ID不能为空', trigger: 'change' }],
    no: [{ required: true, message: '产品编码不能为空', trigger: 'blur' }],
    price: [{ required: true, message: '价格不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '状态不能为空', trigger: 'change' }],
  },
}

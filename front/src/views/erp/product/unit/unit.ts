// The product unit list and form.

import { ProductUnitApi } from '@/api/erp/product/unit'
import type { ErpProductUnitVO } from '@/api/erp/product/unit'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const unitList: CrudListDescriptor<ErpProductUnitVO> = {
  name: '产品单位',
  api: ProductUnitApi,
  permission: 'erp:product-unit',
  filters: [
    { field: 'name', label: '单位名字', kind: 'input', placeholder: '请输入单位名字' },
    { field: 'status', label: '单位状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择单位状态' },
  ],
  columns: [
    { field: 'name', label: '名字' },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  exportable: true,
}

export const unitForm: CrudFormDescriptor<ErpProductUnitVO> = {
  api: ProductUnitApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, name: '', status: EnableStatus.ENABLE }),
  fields: [
    { field: 'name', label: '单位名字', kind: 'input', placeholder: '请输入单位名字' },
    { field: 'status', label: '单位状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
  ],
  rules: {
    name: [{ required: true, message: '单位名字不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '单位状态不能为空', trigger: 'blur' }],
  },
}

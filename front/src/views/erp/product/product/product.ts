// The product list and form.

import { ProductApi } from '@/api/erp/product/product'
import type { ErpProductVO } from '@/api/erp/product/product'
import type { CrudFormDescriptor, CrudListDescriptor, FieldOption } from '@/components/CrudList/types'
import { erpPriceTableColumnFormatter } from '@/utils'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

const price = (row: ErpProductVO, value: unknown) => erpPriceTableColumnFormatter(row, undefined, value as number)
const priceInput = { min: 0, precision: 2 }

export const productList: CrudListDescriptor<ErpProductVO> = {
  name: '产品',
  api: ProductApi,
  permission: 'erp:product',
  filters: [{ field: 'name', label: '名称', kind: 'input', placeholder: '请输入名称' }],
  columns: [
    { field: 'barCode', label: '条码' },
    { field: 'name', label: '名称' },
    { field: 'standard', label: '规格' },
    { field: 'categoryName', label: '分类' },
    { field: 'unitName', label: '单位' },
    { field: 'purchasePrice', label: '采购价格', formatter: price },
    { field: 'salePrice', label: '销售价格', formatter: price },
    { field: 'minPrice', label: '最低价格', formatter: price },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  exportable: true,
}

export function productForm(units: () => FieldOption[]): CrudFormDescriptor<ErpProductVO> {
  return {
    api: ProductApi,
    labelWidth: '100px',
    initial: () => ({ id: undefined, name: '', barCode: '', categoryId: undefined, unitId: undefined, status: EnableStatus.ENABLE, standard: '', remark: '' }),
    fields: [
      { field: 'name', label: '名称', kind: 'input', placeholder: '请输入名称' },
      { field: 'barCode', label: '条码', kind: 'input', placeholder: '请输入条码' },
      { field: 'categoryId', label: '分类', kind: 'select', placeholder: '请选择分类' },
      { field: 'unitId', label: '单位', kind: 'select', placeholder: '请选择单位', options: units },
      { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
      { field: 'standard', label: '规格', kind: 'input', placeholder: '请输入规格' },
      { field: 'expiryDay', label: '保质期天数', kind: 'number', placeholder: '请输入保质期天数', props: { min: 0, precision: 0 } },
      { field: 'weight', label: '重量（kg）', kind: 'number', placeholder: '请输入重量（kg）', props: { min: 0 } },
      { field: 'purchasePrice', label: '采购价格', kind: 'number', placeholder: '请输入采购价格，单位：元', props: priceInput },
      { field: 'salePrice', label: '销售价格', kind: 'number', placeholder: '请输入销售价格，单位：元', props: priceInput },
      { field: 'minPrice', label: '最低价格', kind: 'number', placeholder: '请输入最低价格，单位：元', props: priceInput },
      { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入备注' },
    ],
    rules: {
      name: [{ required: true, message: '产品名称不能为空', trigger: 'blur' }],
      barCode: [{ required: true, message: '产品条码不能为空', trigger: 'blur' }],
      categoryId: [{ required: true, message: '产品分类编号不能为空', trigger: 'blur' }],
      unitId: [{ required: true, message: '单位编号不能为空', trigger: 'blur' }],
      status: [{ required: true, message: '产品状态不能为空', trigger: 'blur' }],
    },
  }
}

// The warehouse list and form.

import { WarehouseApi } from '@/api/erp/stock/warehouse'
import type { ErpWarehouseVO } from '@/api/erp/stock/warehouse'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { erpPriceTableColumnFormatter } from '@/utils'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

const price = (row: ErpWarehouseVO, value: unknown) => erpPriceTableColumnFormatter(row, undefined, value as number)

export const warehouseList: CrudListDescriptor<ErpWarehouseVO> = {
  name: '仓库',
  api: WarehouseApi,
  permission: 'erp:warehouse',
  filters: [
    { field: 'name', label: '仓库名称', kind: 'input', placeholder: '请输入仓库名称' },
    { field: 'status', label: '仓库状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择仓库状态' },
  ],
  columns: [
    { field: 'name', label: '仓库名称' },
    { field: 'address', label: '仓库地址' },
    { field: 'warehousePrice', label: '仓储费', formatter: price },
    { field: 'truckagePrice', label: '搬运费', formatter: price },
    { field: 'principal', label: '负责人' },
    { field: 'remark', label: '备注' },
    { field: 'sort', label: '排序' },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'defaultStatus', label: '是否默认' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  exportable: true,
}

export const warehouseForm: CrudFormDescriptor<ErpWarehouseVO> = {
  api: WarehouseApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, name: '', address: '', status: EnableStatus.ENABLE, principal: '', sort: undefined, remark: '' }),
  fields: [
    { field: 'name', label: '仓库名称', kind: 'input', placeholder: '请输入仓库名称' },
    { field: 'address', label: '仓库地址', kind: 'input', placeholder: '请输入仓库地址' },
    { field: 'status', label: '仓库状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'warehousePrice', label: '仓储费', kind: 'number', placeholder: '请输入仓储费，单位：元/天/KG', props: { min: 0, precision: 2 } },
    { field: 'truckagePrice', label: '搬运费', kind: 'number', placeholder: '请输入搬运费，单位：元', props: { min: 0, precision: 2 } },
    { field: 'principal', label: '负责人', kind: 'input', placeholder: '请输入负责人' },
    { field: 'sort', label: '排序', kind: 'number', placeholder: '请输入排序', props: { precision: 0 } },
    { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入备注' },
  ],
  rules: {
    name: [{ required: true, message: '仓库名称不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '开启状态不能为空', trigger: 'blur' }],
    sort: [{ required: true, message: '排序不能为空', trigger: 'blur' }],
  },
}

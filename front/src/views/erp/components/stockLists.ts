// The stock and stock-record lists: read-only views of what approved documents did.

import { getStockPage, exportStock } from '@/api/erp/stock/stock'
import type { ErpStockVO } from '@/api/erp/stock/stock'
import { exportStockRecord, getStockRecordPage } from '@/api/erp/stock/record'
import type { ErpStockRecordVO } from '@/api/erp/stock/record'
import type { CrudListDescriptor, FieldOption } from '@/components/CrudList/types'
import { erpCountTableColumnFormatter } from '@/utils'
import { DICT_TYPE } from '@/utils/dict'

/** Stock rows come only from approved documents; nothing on these lists is deleted. */
function refuseDelete(): Promise<boolean> {
  return Promise.reject(new Error('库存由审批后的单据产生，不能直接删除'))
}

const count = (_row: unknown, value: unknown) => erpCountTableColumnFormatter(undefined, undefined, value as number)

export interface StockChoices {
  products: () => FieldOption[]
  warehouses: () => FieldOption[]
}

function pairFilters(choices: StockChoices) {
  return [
    { field: 'productId', label: '产品', kind: 'select' as const, options: choices.products, placeholder: '请选择产品', props: { filterable: true } },
    { field: 'warehouseId', label: '仓库', kind: 'select' as const, options: choices.warehouses, placeholder: '请选择仓库', props: { filterable: true } },
  ]
}

export function stockList(choices: StockChoices): CrudListDescriptor<ErpStockVO> {
  return {
    name: '产品库存',
    api: { page: getStockPage, export: exportStock, delete: refuseDelete },
    permission: 'erp:stock',
    filters: pairFilters(choices),
    columns: [
      { field: 'productName', label: '产品名称' },
      { field: 'unitName', label: '产品单位' },
      { field: 'categoryName', label: '产品分类' },
      { field: 'count', label: '库存量', formatter: count },
      { field: 'warehouseName', label: '仓库' },
    ],
    actions: { edit: false, delete: false },
    exportable: true,
  }
}

export function stockRecordList(choices: StockChoices): CrudListDescriptor<ErpStockRecordVO> {
  return {
    name: '产品库存明细',
    api: { page: getStockRecordPage, export: exportStockRecord, delete: refuseDelete },
    permission: 'erp:stock-record',
    filters: [
      ...pairFilters(choices),
      { field: 'bizType', label: '类型', kind: 'dictSelect', dictType: DICT_TYPE.ERP_STOCK_RECORD_BIZ_TYPE, placeholder: '请选择类型' },
      { field: 'bizNo', label: '业务单号', kind: 'input', placeholder: '请输入业务单号' },
      { field: 'createTime', label: '创建时间', kind: 'dateRange' },
    ],
    columns: [
      { field: 'productName', label: '产品名称' },
      { field: 'categoryName', label: '产品分类' },
      { field: 'unitName', label: '产品单位' },
      { field: 'warehouseName', label: '仓库编号' },
      { field: 'bizType', label: '类型', kind: 'dict', dictType: DICT_TYPE.ERP_STOCK_RECORD_BIZ_TYPE },
      { field: 'bizNo', label: '出入库单号', width: 200 },
      { field: 'createTime', label: '出入库日期', kind: 'date' },
      { field: 'count', label: '出入库数量', formatter: count },
      { field: 'totalCount', label: '库存量', formatter: count },
      { field: 'creatorName', label: '操作人' },
    ],
    actions: { edit: false, delete: false },
    exportable: true,
  }
}

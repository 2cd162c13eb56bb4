// The product list: its tabs, columns and the texts of its status changes.

import { deleteSpu, exportSpu, getSpuPage } from '@/api/mall/product/spu'
import type { Spu, SpuTabCounts } from '@/api/mall/product/spu'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { fenToYuan } from '@/utils'
import { ProductSpuStatusEnum } from '@/utils/constants'

/** The list's tabs: label and tab type (the server decides which products each holds). */
export const SPU_TABS: ReadonlyArray<{ name: string; type: number }> = [
  { name: '出售中', type: 0 },
  { name: '仓库中', type: 1 },
  { name: '已售罄', type: 2 },
  { name: '警戒库存', type: 3 },
  { name: '回收站', type: 4 },
]

export const RECYCLE_TAB = 4

/** "出售中(8)": the tab's name and its count (0 until counted). */
export function tabLabel(tab: { name: string; type: number }, counts: SpuTabCounts): string {
  return `${tab.name}(${counts[String(tab.type)] ?? 0})`
}

/** The switch's action word for the status it turns to. */
export function shelfAction(status: number): string {
  return status === ProductSpuStatusEnum.ENABLE.status ? ProductSpuStatusEnum.ENABLE.name : ProductSpuStatusEnum.DISABLE.name
}

/** 确认要上架"name"吗？ */
export function shelfQuestion(status: number, name: string): string {
  return `确认要${shelfAction(status)}"${name}"吗？`
}

/** Moving to the recycle bin and back: the status sent and the text of the question and toast. */
export const RECYCLE = { status: ProductSpuStatusEnum.RECYCLE.status, text: '加入到回收站' } as const
export const RESTORE = { status: ProductSpuStatusEnum.DISABLE.status, text: '恢复到仓库' } as const

/** 确认要"name"加入到回收站吗？ */
export function moveQuestion(name: string, text: string): string {
  return `确认要"${name}"${text}吗？`
}

export const spuList: CrudListDescriptor<Spu> = {
  name: '商品列表', // export saved as "商品列表.xls"
  api: { page: getSpuPage, delete: (id) => deleteSpu(Number(id)), export: exportSpu },
  permission: 'product:spu',
  fixedQuery: { tabType: 0 },
  keepOnReset: ['tabType'],
  loadOnMount: false,
  actions: { edit: false, delete: false },
  actionsWidth: 200,
  actionsFixed: true,
  exportable: true,
  filters: [
    { field: 'name', label: '商品名称', kind: 'input', placeholder: '请输入商品名称' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '商品编号', minWidth: 140 },
    { field: 'name', label: '商品信息', minWidth: 300 },
    { field: 'price', label: '价格', minWidth: 160, formatter: (row) => `¥ ${fenToYuan(row.price)}` },
    { field: 'salesCount', label: '销量', minWidth: 90 },
    { field: 'stock', label: '库存', minWidth: 90 },
    { field: 'sort', label: '排序', minWidth: 70 },
    { field: 'status', label: '销售状态', minWidth: 80 },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

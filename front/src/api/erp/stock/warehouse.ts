import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

export interface ErpWarehouseVO {
  id?: number
  name: string
  address?: string
  status: number
  warehousePrice?: number
  truckagePrice?: number
  principal?: string
  sort?: number
  remark?: string
  defaultStatus?: boolean
}

/** A warehouse or account of the pickers: the default one is preselected. */
export interface ErpDefaultSimple {
  id: number
  name: string
  defaultStatus?: boolean
}

export const WarehouseApi = crudApi<ErpWarehouseVO>('/erp/warehouse')

export const getWarehousePage = WarehouseApi.page
export const getWarehouseSimpleList = () => request.get<ErpDefaultSimple[]>({ url: '/erp/warehouse/simple-list' })
export const getWarehouse = WarehouseApi.get
export const createWarehouse = WarehouseApi.create
export const updateWarehouse = WarehouseApi.update
export const deleteWarehouse = WarehouseApi.delete
export const exportWarehouse = WarehouseApi.export
export const updateWarehouseDefaultStatus = (id: number, defaultStatus: boolean) =>
  request.put<boolean>({ url: '/erp/warehouse/update-default-status', params: { id, defaultStatus } })

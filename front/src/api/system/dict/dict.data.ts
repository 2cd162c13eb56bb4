import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

/** A dictionary option as the server lists it (all types together, in the server's order). */
export interface DictDataRow {
  dictType: string
  value: string
  label: string
  colorType?: string | null
  cssClass?: string | null
}

/** Every option of every dictionary type. */
export function getSimpleDictDataList(): Promise<unknown> {
  return request.get({ url: '/system/dict-data/simple-list' })
}

/** A dictionary option as the dictionary data page edits it. */
export interface DictDataVO {
  id?: number
  /** The type's code; fixed once created. */
  dictType: string
  label: string
  value: string
  sort?: number
  status: number
  /** "default", "primary", "success", "info", "warning", "danger" or empty. */
  colorType: string
  cssClass: string
  remark: string
  createTime?: number
}

export const DictDataApi = crudApi<DictDataVO>('/system/dict-data', { export: 'export' })

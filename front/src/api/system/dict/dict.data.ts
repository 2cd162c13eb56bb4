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

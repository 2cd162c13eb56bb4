// Dictionary types: the codes pages name a dictionary by.

import { crudApi } from '@/api/crud'

export interface DictTypeVO {
  id?: number
  name: string
  /** The code pages use, e.g. "common_status"; fixed once created. */
  type: string
  status: number
  remark: string
  createTime?: number
}

/** An entry of the type select of the dictionary data page. */
export interface DictTypeSimple {
  id: number
  name: string
  type: string
}

export const DictTypeApi = crudApi<DictTypeVO>('/system/dict-type', { simpleList: 'list-all-simple', export: 'export' })

export const getSimpleDictTypeList = () => DictTypeApi.simpleList() as unknown as Promise<DictTypeSimple[]>

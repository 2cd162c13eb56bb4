// What every promotion activity (flash sale, group buy, bargain, points mall, discount) shares on
// the wire: money in fen, times in milliseconds, status `COMMON_STATUS` (0 running, 1 closed).

import { crudApi } from '@/api/crud'
import type { CrudApi, Id } from '@/api/crud'
import { request } from '@/config/axios'

/** The fields every activity record has; list rows also carry the product's figures. */
export interface ActivityBase {
  id?: number
  name?: string
  startTime?: number
  endTime?: number
  spuId?: number
  remark?: string
  status?: number
  // list only
  spuName?: string
  picUrl?: string
  marketPrice?: number
  stock?: number
  totalStock?: number
  createTime?: number | string
}

/** The calls of an activity kind: the entity calls plus close, and list-by-ids for the pickers. */
export interface ActivityApi<Row> extends CrudApi<Row> {
  /** PUT <prefix>/close?id= : status becomes 1 (closed). */
  close: (id: Id) => Promise<boolean>
  /** GET <prefix>/list-by-ids?ids=1,2 (kinds the storefront pickers offer). */
  listByIds: (ids: number[]) => Promise<Row[]>
}

export function activityApi<Row>(prefix: string): ActivityApi<Row> {
  return {
    ...crudApi<Row>(prefix),
    close: (id) => request.put<boolean>({ url: `${prefix}/close`, params: { id } }),
    listByIds: (ids) => request.get<Row[]>({ url: `${prefix}/list-by-ids`, params: { ids: ids.join(',') } }),
  }
}

// The calls every console entity offers under its prefix /<module>/<entity>. An entity's API
// module states its prefix and the few endpoints where it differs; the list and form families
// call these functions only.

import { request } from '@/config/axios'
import type { ServerEnvelope } from '@/config/axios'

/** Paging fields of every list query. */
export interface PageParam {
  pageNo: number
  pageSize: number
}

/** One page of records. */
export interface PageResult<T> {
  list: T[]
  total: number
}

/** Entry of a picker's simple list. */
export interface SimpleOption {
  id: number
  name: string
}

export type Id = number | string

/** Where an entity's endpoints differ from the common ones. */
export interface CrudEndpoints {
  /** Path of the picker list: "simple-list" (default) or "list-all-simple". */
  simpleList?: 'simple-list' | 'list-all-simple'
  /** Path of the export: "export-excel" (default) or "export". */
  export?: 'export' | 'export-excel'
}

export interface CrudApi<Row, Form = Row> {
  /** GET <prefix>/page with the query. */
  page: (params: object) => Promise<PageResult<Row>>
  /** GET <prefix>/list with the query: the whole list (tree entities). */
  list: (params?: object) => Promise<Row[]>
  /** GET <prefix>/simple-list or list-all-simple. */
  simpleList: () => Promise<SimpleOption[]>
  get: (id: Id) => Promise<Form>
  /** Resolves with the new id. */
  create: (data: Form) => Promise<Id>
  update: (data: Form) => Promise<boolean>
  delete: (id: Id) => Promise<boolean>
  /** DELETE <prefix>/delete-list?ids=<ids joined by ",">. */
  deleteList: (ids: Id[]) => Promise<boolean>
  /** PUT <prefix>/update-status with {id, status}. */
  updateStatus: (id: Id, status: number) => Promise<boolean>
  /** The spreadsheet of the query, or the server's envelope when it answered with an error. */
  export: (params: object) => Promise<Blob | ServerEnvelope>
}

/** The calls of the entity under `prefix` (for example "/system/post"). */
export function crudApi<Row, Form = Row>(prefix: string, endpoints: CrudEndpoints = {}): CrudApi<Row, Form> {
  const simpleList = endpoints.simpleList ?? 'simple-list'
  const exportPath = endpoints.export ?? 'export-excel'
  return {
    page: (params) => request.get<PageResult<Row>>({ url: `${prefix}/page`, params }),
    list: (params) => request.get<Row[]>({ url: `${prefix}/list`, params }),
    simpleList: () => request.get<SimpleOption[]>({ url: `${prefix}/${simpleList}` }),
    get: (id) => request.get<Form>({ url: `${prefix}/get`, params: { id } }),
    create: (data) => request.post<Id>({ url: `${prefix}/create`, data }),
    update: (data) => request.put<boolean>({ url: `${prefix}/update`, data }),
    delete: (id) => request.delete<boolean>({ url: `${prefix}/delete`, params: { id } }),
    deleteList: (ids) => request.delete<boolean>({ url: `${prefix}/delete-list`, params: { ids: ids.join(',') } }),
    updateStatus: (id, status) => request.put<boolean>({ url: `${prefix}/update-status`, data: { id, status } }),
    export: (params) => request.download({ url: `${prefix}/${exportPath}`, params }),
  }
}

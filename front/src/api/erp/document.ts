// The calls every ERP document offers under its prefix: the list, one document, saving, approval
// and withdrawal, deleting by ids, and the export.

import { request } from '@/config/axios'
import type { ServerEnvelope } from '@/config/axios'
import type { Id, PageResult } from '@/api/crud'

/** Approval state of a document (dictionary erp_audit_status). */
export const ErpAuditStatus = { UNAPPROVED: 10, APPROVED: 20 } as const

export interface ErpDocumentApi<Doc = Record<string, unknown>> {
  page: (params: object) => Promise<PageResult<Doc>>
  get: (id: Id) => Promise<Doc>
  create: (data: Doc) => Promise<Id>
  update: (data: Doc) => Promise<boolean>
  /** PUT <prefix>/update-status?id=&status= */
  updateStatus: (id: Id, status: number) => Promise<boolean>
  /** DELETE <prefix>/delete?ids=1,2,3 */
  delete: (ids: Id[]) => Promise<boolean>
  export: (params: object) => Promise<Blob | ServerEnvelope>
}

export function erpDocumentApi<Doc = Record<string, unknown>>(prefix: string): ErpDocumentApi<Doc> {
  return {
    page: (params) => request.get<PageResult<Doc>>({ url: `${prefix}/page`, params }),
    get: (id) => request.get<Doc>({ url: `${prefix}/get`, params: { id } }),
    create: (data) => request.post<Id>({ url: `${prefix}/create`, data }),
    update: (data) => request.put<boolean>({ url: `${prefix}/update`, data }),
    updateStatus: (id, status) => request.put<boolean>({ url: `${prefix}/update-status`, params: { id, status } }),
    delete: (ids) => request.delete<boolean>({ url: `${prefix}/delete`, params: { ids: ids.join(',') } }),
    export: (params) => request.download({ url: `${prefix}/export-excel`, params }),
  }
}

/** The console users the documents name (creator, salesperson, finance staff). */
export const getErpUserSimpleList = () => request.get<Array<{ id: number; nickname: string }>>({ url: '/system/user/simple-list' })

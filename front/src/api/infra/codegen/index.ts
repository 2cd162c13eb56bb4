import type { Id, PageResult } from '@/api/crud'
import request from '@/config/axios'
import type { ServerEnvelope } from '@/config/axios'

/** An imported table and how its code is generated. */
export interface CodegenTableVO {
  id: number
  dataSourceConfigId: number
  tableName: string
  tableComment: string
  className: string
  author: string
  remark: string
  /** `INFRA_CODEGEN_TEMPLATE_TYPE`: 2 a tree, 15 a sub-table joined to a master table. */
  templateType: number
  frontType: number
  scene: number
  moduleName: string
  businessName: string
  classComment: string
  parentMenuId: number | null
  /** "1": the files go to `genPath`. */
  genType: string
  genPath: string
  treeParentColumnId: number | null
  treeNameColumnId: number | null
  masterTableId: number | null
  subJoinColumnId: number | null
  /** true one-to-many, false one-to-one. */
  subJoinMany: boolean | null
  createTime?: number | string
  updateTime?: number | string
}

/** The texts "true" and "false" of a column's check boxes. */
export type FlagText = 'true' | 'false'

export interface CodegenColumnVO {
  id: number
  columnName: string
  columnComment: string
  dataType: string
  javaType: string
  javaField: string
  createOperation: FlagText
  updateOperation: FlagText
  listOperationResult: FlagText
  listOperation: FlagText
  nullable: FlagText
  listOperationCondition: string
  htmlType: string
  dictType: string
  example: string
}

export interface CodegenDetailVO {
  table: CodegenTableVO
  columns: CodegenColumnVO[]
}

export interface CodegenPreviewVO {
  filePath: string
  code: string
}

/** A table of a data source that can be imported. */
export interface DatabaseTableVO {
  name: string
  comment: string
}

const BASE = '/infra/codegen'

export const getCodegenTablePage = (params: object) => request.get<PageResult<CodegenTableVO>>({ url: `${BASE}/table/page`, params })
export const getCodegenTableList = (dataSourceConfigId: Id) =>
  request.get<CodegenTableVO[]>({ url: `${BASE}/table/list`, params: { dataSourceConfigId } })
export const getCodegenDetail = (tableId: Id) => request.get<CodegenDetailVO>({ url: `${BASE}/detail`, params: { tableId } })
export const updateCodegen = (data: CodegenDetailVO) => request.put<boolean>({ url: `${BASE}/update`, data })
export const syncCodegenFromDB = (tableId: Id) => request.put<boolean>({ url: `${BASE}/sync-from-db`, params: { tableId } })
export const previewCodegen = (tableId: Id) => request.get<CodegenPreviewVO[]>({ url: `${BASE}/preview`, params: { tableId } })
/** The archive of the generated files, or the server's envelope when it refused. */
export const downloadCodegen = (tableId: Id): Promise<Blob | ServerEnvelope> => request.download({ url: `${BASE}/download`, params: { tableId } })
export const getSchemaTableList = (params: { dataSourceConfigId?: number; name?: string; comment?: string }) =>
  request.get<DatabaseTableVO[]>({ url: `${BASE}/db/table/list`, params })
export const createCodegenList = (data: { dataSourceConfigId: number; tableNames: string[] }) =>
  request.post<number[]>({ url: `${BASE}/create-list`, data })
export const deleteCodegenTable = (tableId: Id) => request.delete<boolean>({ url: `${BASE}/delete`, params: { tableId } })

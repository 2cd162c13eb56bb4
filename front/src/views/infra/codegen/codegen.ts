// The code generator's list of imported tables.

import type { CodegenTableVO } from '@/api/infra/codegen'
import { deleteCodegenTable, getCodegenTablePage } from '@/api/infra/codegen'
import type { CrudListDescriptor } from '@/components/CrudList/types'

/** The list; `sourceName` names a row's data source (the sources load after the first page). */
export function codegenList(sourceName: (id: number) => string): CrudListDescriptor<CodegenTableVO> {
  return {
    name: '代码生成',
    api: { page: getCodegenTablePage, delete: deleteCodegenTable },
    permission: 'infra:codegen',
    filters: [
      { field: 'tableName', label: '表名称', kind: 'input', placeholder: '请输入表名称' },
      { field: 'tableComment', label: '表描述', kind: 'input', placeholder: '请输入表描述' },
      { field: 'createTime', label: '创建时间', kind: 'dateRange' },
    ],
    columns: [
      { field: 'dataSourceConfigId', label: '数据源', formatter: (row) => sourceName(row.dataSourceConfigId) },
      { field: 'tableName', label: '表名称', width: 200 },
      { field: 'tableComment', label: '表描述', width: 200, tooltip: true },
      { field: 'className', label: '实体', width: 200 },
      { field: 'createTime', label: '创建时间', kind: 'date' },
      { field: 'updateTime', label: '更新时间', kind: 'date' },
    ],
    actions: { edit: false, delete: false },
    actionsWidth: '300px',
  }
}

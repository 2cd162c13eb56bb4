// The report of one process: its instances with the model's form fields as filters and columns.
import { getProcessInstanceManagerPage } from '@/api/bpm/processInstance'
import type { ProcessInstanceVO } from '@/api/bpm/processInstance'
import type { CrudListDescriptor, FieldOption } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'
import type { FormField } from '@/utils/formCreate'

import { formFieldsParamsText, formVariableText } from '../instanceRules'

/** The page call with the form-field filters as the JSON text the server reads. */
export function reportPage(params: object) {
  const { formFieldsParams, ...rest } = params as Record<string, unknown>
  return getProcessInstanceManagerPage({ ...rest, formFieldsParams: formFieldsParamsText((formFieldsParams ?? {}) as Record<string, unknown>) })
}

export function reportList(processDefinitionKey: string, fields: readonly FormField[], users: () => FieldOption[]): CrudListDescriptor<ProcessInstanceVO> {
  return {
    name: '流程报表',
    api: { page: reportPage, delete: () => Promise.reject(new Error('流程实例不能删除')) },
    permission: 'bpm:process-instance',
    actions: { create: false, edit: false, delete: false },
    fixedQuery: { processDefinitionKey },
    loadOnMount: false,
    filters: [
      { field: 'startUserId', label: '发起人', kind: 'select', placeholder: '请选择发起人', options: users, props: { filterable: true } },
      { field: 'name', label: '流程名称', kind: 'input', placeholder: '请输入流程名称', initial: '' },
      { field: 'status', label: '流程状态', kind: 'dictSelect', dictType: DICT_TYPE.BPM_PROCESS_INSTANCE_STATUS, placeholder: '请选择流程状态' },
      { field: 'createTime', label: '发起时间', kind: 'dateRange' },
      { field: 'endTime', label: '结束时间', kind: 'dateRange' },
    ],
    columns: [
      { field: 'name', label: '流程名称', minWidth: 180 },
      { field: 'startUserName', label: '流程发起人', minWidth: 100, formatter: (row) => row.startUser?.nickname ?? '' },
      { field: 'status', label: '流程状态', kind: 'dict', dictType: DICT_TYPE.BPM_PROCESS_INSTANCE_STATUS },
      { field: 'startTime', label: '发起时间', kind: 'date' },
      { field: 'endTime', label: '结束时间', kind: 'date' },
      ...fields.map((field) => ({
        field: `formVariables.${field.field}`,
        label: field.title,
        width: 120,
        formatter: (row: ProcessInstanceVO) => formVariableText(row.formVariables, field.field),
      })),
    ],
    actionsWidth: 140,
    actionsFixed: true,
  }
}

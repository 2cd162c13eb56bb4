// A model's deployed versions (read-only), newest first; "恢复" reopens a version in the model wizard.
import { crudApi } from '@/api/crud'
import type { ProcessDefinitionVO } from '@/api/bpm/definition'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

const DefinitionApi = crudApi<ProcessDefinitionVO>('/bpm/process-definition')

/** The versions of the process key `key` (every version when none is given). */
export function definitionList(key: string | undefined): CrudListDescriptor<ProcessDefinitionVO> {
  return {
    name: '流程定义',
    api: DefinitionApi,
    permission: 'bpm:process-definition',
    actions: { create: false, edit: false, delete: false },
    fixedQuery: key ? { key } : {},
    filters: [],
    columns: [
      { field: 'id', label: '定义编号', minWidth: 250 },
      { field: 'name', label: '流程名称', minWidth: 150 },
      { field: 'icon', label: '流程图标', minWidth: 100 },
      { field: 'startUsers', label: '可见范围', minWidth: 100 },
      { field: 'modelType', label: '流程类型', kind: 'dict', dictType: DICT_TYPE.BPM_MODEL_TYPE, minWidth: 120 },
      { field: 'formType', label: '表单信息', minWidth: 150 },
      { field: 'version', label: '流程版本', minWidth: 80 },
      { field: 'deploymentTime', label: '部署时间', kind: 'date', width: 180 },
    ],
  }
}

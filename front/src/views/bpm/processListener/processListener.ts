// Process listeners: list and form. The events offered follow the listener's type, the value's
// label follows its value type.
import { ProcessListenerCrud } from '@/api/bpm/processListener'
import type { ProcessListenerType, ProcessListenerVO } from '@/api/bpm/processListener'
import type { CrudFormDescriptor, CrudListDescriptor, FieldOption, FieldSpec } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

/** The events a listener of each type may listen to. */
export const LISTENER_EVENTS: Record<ProcessListenerType, readonly string[]> = {
  execution: ['start', 'end'],
  task: ['create', 'assignment', 'complete', 'delete', 'update', 'timeout'],
}

export function eventOptions(type: unknown): FieldOption[] {
  const events = type === 'execution' || type === 'task' ? LISTENER_EVENTS[type] : []
  return events.map((event) => ({ label: event, value: event }))
}

export const processListenerList: CrudListDescriptor<ProcessListenerVO> = {
  name: '流程监听器',
  api: ProcessListenerCrud,
  permission: 'bpm:process-listener',
  filters: [
    { field: 'name', label: '名字', kind: 'input', placeholder: '请输入名字' },
    { field: 'type', label: '类型', kind: 'dictSelect', dictType: DICT_TYPE.BPM_PROCESS_LISTENER_TYPE, valueType: 'str', placeholder: '请选择类型' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'name', label: '名字', minWidth: 120 },
    { field: 'type', label: '类型', kind: 'dict', dictType: DICT_TYPE.BPM_PROCESS_LISTENER_TYPE, width: 120 },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'event', label: '事件', width: 110 },
    { field: 'valueType', label: '值类型', kind: 'dict', dictType: DICT_TYPE.BPM_PROCESS_LISTENER_VALUE_TYPE, width: 120 },
    { field: 'value', label: '值', minWidth: 240 },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

const isClass = (form: Record<string, unknown>) => form.valueType === 'class'

export const LISTENER_TYPE_FIELD: FieldSpec = {
  field: 'type',
  label: '类型',
  kind: 'dictSelect',
  dictType: DICT_TYPE.BPM_PROCESS_LISTENER_TYPE,
  valueType: 'str',
  placeholder: '请选择类型',
}

export const processListenerForm: CrudFormDescriptor<ProcessListenerVO> = {
  api: ProcessListenerCrud,
  labelWidth: '110px',
  initial: () => ({ id: undefined, name: '', type: '', status: EnableStatus.ENABLE, event: '', valueType: '', value: '' }),
  fields: [
    { field: 'name', label: '名字', kind: 'input', placeholder: '请输入名字' },
    { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    LISTENER_TYPE_FIELD,
    { field: 'event', label: '事件', kind: 'select', placeholder: '请选择事件' },
    {
      field: 'valueType',
      label: '值类型',
      kind: 'dictSelect',
      dictType: DICT_TYPE.BPM_PROCESS_LISTENER_VALUE_TYPE,
      valueType: 'str',
      placeholder: '请选择值类型',
    },
    // One value field whose label and hint follow the value type.
    { field: 'value', label: '类路径', kind: 'input', placeholder: '请输入类路径', shownWhen: isClass },
    { field: 'value', label: '表达式', kind: 'input', placeholder: '请输入表达式', shownWhen: (form) => !isClass(form) },
  ],
  rules: {
    name: [{ required: true, message: '名字不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '状态不能为空', trigger: 'blur' }],
    type: [{ required: true, message: '类型不能为空', trigger: 'change' }],
    event: [{ required: true, message: '监听事件不能为空', trigger: 'change' }],
    valueType: [{ required: true, message: '值类型不能为空', trigger: 'change' }],
    value: [{ required: true, message: '值不能为空', trigger: 'blur' }],
  },
}

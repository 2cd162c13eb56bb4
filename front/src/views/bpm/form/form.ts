// The process form library's list.
import { FormApi } from '@/api/bpm/form'
import type { FormVO } from '@/api/bpm/form'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

export const formList: CrudListDescriptor<FormVO> = {
  name: '流程表单',
  api: FormApi,
  permission: 'bpm:form',
  filters: [{ field: 'name', label: '表单名', kind: 'input', placeholder: '请输入表单名' }],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'name', label: '表单名' },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'remark', label: '备注' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

/** Where the library lives, for the designer to return to. */
export const FORM_LIBRARY_PATH = '/bpm/manager/form'

// The in-site message template list and form.

import { NotifyTemplateApi } from '@/api/system/notify/template'
import type { NotifyTemplateVO } from '@/api/system/notify/template'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const notifyTemplateList: CrudListDescriptor<NotifyTemplateVO> = {
  name: '站内信模板',
  api: NotifyTemplateApi,
  permission: 'system:notify-template',
  filters: [
    { field: 'name', label: '模板名称', kind: 'input', placeholder: '请输入模板名称' },
    { field: 'code', label: '模板编号', kind: 'input', placeholder: '请输入模版编码' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择开启状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'code', label: '模板编码', width: 120, tooltip: true },
    { field: 'name', label: '模板名称', width: 120, tooltip: true },
    { field: 'type', label: '类型', kind: 'dict', dictType: DICT_TYPE.SYSTEM_NOTIFY_TEMPLATE_TYPE },
    { field: 'nickname', label: '发送人名称' },
    { field: 'content', label: '模板内容', width: 200, tooltip: true },
    { field: 'status', label: '开启状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS, width: 80 },
    { field: 'remark', label: '备注' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  actions: { edit: ' 修改 ' },
}

export const notifyTemplateForm: CrudFormDescriptor<NotifyTemplateVO> = {
  api: NotifyTemplateApi,
  labelWidth: '140px',
  initial: () => ({ id: undefined, name: '', code: '', nickname: '', content: '', type: undefined, status: EnableStatus.ENABLE, remark: '' }),
  fields: [
    { field: 'code', label: '模版编码', kind: 'input', placeholder: '请输入模版编码' },
    { field: 'name', label: '模板名称', kind: 'input', placeholder: '请输入模版名称' },
    { field: 'nickname', label: '发件人名称', kind: 'input', placeholder: '请输入发件人名称' },
    { field: 'content', label: '模板内容', kind: 'textarea', placeholder: '请输入模板内容' },
    { field: 'type', label: '类型', kind: 'dictSelect', dictType: DICT_TYPE.SYSTEM_NOTIFY_TEMPLATE_TYPE, placeholder: '请选择类型' },
    { field: 'status', label: '开启状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入备注' },
  ],
  rules: {
    code: [{ required: true, message: '模板编码不能为空', trigger: 'blur' }],
    name: [{ required: true, message: '模板名称不能为空', trigger: 'blur' }],
    nickname: [{ required: true, message: '发件人姓名不能为空', trigger: 'blur' }],
    content: [{ required: true, message: '模板内容不能为空', trigger: 'blur' }],
    type: [{ required: true, message: '消息类型不能为空', trigger: 'change' }],
    status: [{ required: true, message: '开启状态不能为空', trigger: 'blur' }],
  },
}

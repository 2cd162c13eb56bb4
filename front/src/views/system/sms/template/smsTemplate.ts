// The SMS template list and form.

import { SmsTemplateApi } from '@/api/system/sms/smsTemplate'
import type { SmsTemplateVO } from '@/api/system/sms/smsTemplate'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

import { channelOptions } from '../smsChannels'

export const smsTemplateList: CrudListDescriptor<SmsTemplateVO> = {
  name: '短信模板',
  api: SmsTemplateApi,
  permission: 'system:sms-template',
  filters: [
    { field: 'type', label: '短信类型', kind: 'dictSelect', dictType: DICT_TYPE.SYSTEM_SMS_TEMPLATE_TYPE, placeholder: '请选择短信类型' },
    { field: 'status', label: '开启状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择开启状态' },
    { field: 'code', label: '模板编码', kind: 'input', placeholder: '请输入模板编码' },
    { field: 'apiTemplateId', label: '短信 API 的模板编号', kind: 'input', placeholder: '请输入短信 API 的模板编号' },
    { field: 'channelId', label: '短信渠道', kind: 'select', placeholder: '请选择短信渠道', options: channelOptions },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  // The content is part of the query without a field of its own.
  fixedQuery: { content: undefined },
  columns: [
    { field: 'code', label: '模板编码', width: 120, tooltip: true },
    { field: 'name', label: '模板名称', width: 120, tooltip: true },
    { field: 'content', label: '模板内容', width: 200, tooltip: true },
    { field: 'type', label: '短信类型', kind: 'dict', dictType: DICT_TYPE.SYSTEM_SMS_TEMPLATE_TYPE },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS, width: 80 },
    { field: 'remark', label: '备注', tooltip: true },
    { field: 'apiTemplateId', label: '短信 API 的模板编号', width: 200 },
    { field: 'channelCode', label: '短信渠道', kind: 'dict', dictType: DICT_TYPE.SYSTEM_SMS_CHANNEL_CODE, width: 120 },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  actions: { edit: ' 修改 ' },
  exportable: true,
}

export const smsTemplateForm: CrudFormDescriptor<SmsTemplateVO> = {
  api: SmsTemplateApi,
  labelWidth: '140px',
  initial: () => ({
    id: undefined, type: undefined, status: EnableStatus.ENABLE, code: '', name: '', content: '', remark: '', apiTemplateId: '', channelId: undefined,
  }),
  fields: [
    { field: 'channelId', label: '短信渠道编号', kind: 'select', placeholder: '请选择短信渠道编号', options: channelOptions },
    { field: 'type', label: '短信类型', kind: 'dictSelect', dictType: DICT_TYPE.SYSTEM_SMS_TEMPLATE_TYPE, placeholder: '请选择短信类型' },
    { field: 'code', label: '模板编号', kind: 'input', placeholder: '请输入模板编号' },
    { field: 'name', label: '模板名称', kind: 'input', placeholder: '请输入模板名称' },
    { field: 'content', label: '模板内容', kind: 'textarea', placeholder: '请输入模板内容' },
    { field: 'status', label: '开启状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'apiTemplateId', label: '短信 API 模板编号', kind: 'input', placeholder: '请输入短信 API 的模板编号' },
    { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入备注' },
  ],
  rules: {
    channelId: [{ required: true, message: '短信渠道编号不能为空', trigger: 'change' }],
    type: [{ required: true, message: '短信类型不能为空', trigger: 'change' }],
    code: [{ required: true, message: '模板编码不能为空', trigger: 'blur' }],
    name: [{ required: true, message: '模板名称不能为空', trigger: 'blur' }],
    content: [{ required: true, message: '模板内容不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '开启状态不能为空', trigger: 'blur' }],
    apiTemplateId: [{ required: true, message: '短信 API 的模板编号不能为空', trigger: 'blur' }],
  },
}

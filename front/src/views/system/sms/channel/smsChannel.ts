// The SMS channel list and form. The API secret is listed masked and typed into a masked input.

import { SmsChannelApi } from '@/api/system/sms/smsChannel'
import type { SmsChannelVO } from '@/api/system/sms/smsChannel'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'
import { maskSecret } from '@/utils/maskSecret'

export const smsChannelList: CrudListDescriptor<SmsChannelVO> = {
  name: '短信渠道',
  api: SmsChannelApi,
  permission: 'system:sms-channel',
  filters: [
    { field: 'signature', label: '短信签名', kind: 'input', placeholder: '请输入短信签名' },
    { field: 'status', label: '启用状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择启用状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'signature', label: '短信签名' },
    { field: 'code', label: '渠道编码', kind: 'dict', dictType: DICT_TYPE.SYSTEM_SMS_CHANNEL_CODE },
    { field: 'status', label: '启用状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'remark', label: '备注', tooltip: true },
    { field: 'apiKey', label: '短信 API 的账号', width: 180, tooltip: true },
    { field: 'apiSecret', label: '短信 API 的密钥', width: 180, formatter: (row) => maskSecret(row.apiSecret) },
    { field: 'callbackUrl', label: '短信发送回调 URL', width: 180, tooltip: true },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

export const smsChannelForm: CrudFormDescriptor<SmsChannelVO> = {
  api: SmsChannelApi,
  labelWidth: '130px',
  initial: () => ({ id: undefined, signature: '', code: '', status: EnableStatus.ENABLE, remark: '', apiKey: '', apiSecret: '', callbackUrl: '' }),
  fields: [
    { field: 'signature', label: '短信签名', kind: 'input', placeholder: '请输入短信签名' },
    { field: 'code', label: '渠道编码', kind: 'dictSelect', dictType: DICT_TYPE.SYSTEM_SMS_CHANNEL_CODE, valueType: 'str', placeholder: '请选择渠道编码' },
    { field: 'status', label: '启用状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入备注' },
    { field: 'apiKey', label: '短信 API 的账号', kind: 'input', placeholder: '请输入短信 API 的账号' },
    { field: 'apiSecret', label: '短信 API 的密钥', kind: 'password', placeholder: '请输入短信 API 的密钥', props: { showPassword: false, autocomplete: 'new-password' } },
    { field: 'callbackUrl', label: '短信发送回调 URL', kind: 'input', placeholder: '请输入短信发送回调 URL' },
  ],
  rules: {
    signature: [{ required: true, message: '短信签名不能为空', trigger: 'blur' }],
    code: [{ required: true, message: '渠道编码不能为空', trigger: 'change' }],
    status: [{ required: true, message: '启用状态不能为空', trigger: 'blur' }],
    apiKey: [{ required: true, message: '短信 API 的账号不能为空', trigger: 'blur' }],
  },
}

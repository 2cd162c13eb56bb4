// The mail account schema: the password is a masked form input only, never a column or a detail line.

import type { FormRules } from 'element-plus'

import type { ColumnSchema } from '@/hooks/web/useCrudSchemas'
import { DICT_TYPE } from '@/utils/dict'
import { DATE_TIME_FORMAT, dateFormatter } from '@/utils/formatTime'

const REQUIRED = { required: true, message: '该项为必填项', trigger: 'blur' }

export const mailAccountRules: FormRules = {
  mail: [
    { required: true, message: '请输入邮箱地址', trigger: 'blur' },
    { type: 'email', message: '请输入正确的邮箱地址', trigger: ['blur', 'change'] },
  ],
  username: [REQUIRED],
  password: [REQUIRED],
  host: [REQUIRED],
  port: [REQUIRED],
  sslEnable: [REQUIRED],
  starttlsEnable: [REQUIRED],
}

export const mailAccountSchema: ColumnSchema[] = [
  { label: '邮箱', field: 'mail', isSearch: true },
  { label: '用户名', field: 'username', isSearch: true },
  {
    label: '密码', field: 'password', isTable: false, isDetail: false,
    form: { component: 'Input', componentProps: { type: 'password', showPassword: false, autocomplete: 'new-password' } },
  },
  { label: 'SMTP 服务器域名', field: 'host' },
  { label: 'SMTP 服务器端口', field: 'port', form: { component: 'InputNumber', value: 465 } },
  { label: '是否开启 SSL', field: 'sslEnable', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING, dictClass: 'boolean', form: { component: 'Radio' } },
  { label: '是否开启 STARTTLS', field: 'starttlsEnable', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING, dictClass: 'boolean', form: { component: 'Radio' } },
  { label: '创建时间', field: 'createTime', isForm: false, formatter: dateFormatter, detail: { dateFormat: DATE_TIME_FORMAT } },
  { label: '操作', field: 'action', isForm: false, isDetail: false },
]

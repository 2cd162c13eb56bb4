// The mail template schema.

import type { FormRules } from 'element-plus'

import { getSimpleMailAccountList } from '@/api/system/mail/account'
import type { ColumnSchema } from '@/hooks/web/useCrudSchemas'
import { DICT_TYPE } from '@/utils/dict'
import { DATE_RANGE_DEFAULT_TIME, DATE_TIME_FORMAT, dateFormatter } from '@/utils/formatTime'
import { richTextRequired } from '@/utils/richText'

const REQUIRED = { required: true, message: '该项为必填项', trigger: 'blur' }

export const mailTemplateRules: FormRules = {
  name: [REQUIRED],
  code: [REQUIRED],
  accountId: [REQUIRED],
  content: [richTextRequired('该项为必填项')],
  status: [REQUIRED],
}

const accountSelect = {
  component: 'Select' as const,
  api: getSimpleMailAccountList,
  componentProps: { optionsAlias: { labelField: 'mail', valueField: 'id' } },
}

export const mailTemplateSchema: ColumnSchema[] = [
  { label: '模板编码', field: 'code', isSearch: true },
  { label: '模板名称', field: 'name', isSearch: true },
  { label: '模板标题', field: 'title' },
  { label: '模板内容', field: 'content', form: { component: 'Editor', componentProps: { height: '200px' } } },
  { label: '邮箱账号', field: 'accountId', width: 200, search: { show: true, ...accountSelect }, form: accountSelect },
  { label: '发送人名称', field: 'nickname' },
  { label: '开启状态', field: 'status', isSearch: true, dictType: DICT_TYPE.COMMON_STATUS, dictClass: 'number', form: { component: 'Radio' } },
  { label: '备注', field: 'remark', isTable: false },
  {
    label: '创建时间', field: 'createTime', isForm: false, formatter: dateFormatter, detail: { dateFormat: DATE_TIME_FORMAT },
    search: { show: true, component: 'DatePicker', componentProps: { valueFormat: DATE_TIME_FORMAT, type: 'daterange', defaultTime: DATE_RANGE_DEFAULT_TIME } },
  },
  { label: '操作', field: 'action', isForm: false, isDetail: false },
]

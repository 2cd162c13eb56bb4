// The mail log schema: the content is shown only in the detail, as sanitised HTML.

import { getSimpleMailAccountList } from '@/api/system/mail/account'
import type { ColumnSchema } from '@/hooks/web/useCrudSchemas'
import { DICT_TYPE } from '@/utils/dict'
import { DATE_RANGE_DEFAULT_TIME, DATE_TIME_FORMAT, dateFormatter } from '@/utils/formatTime'

const dateRange = { show: true, component: 'DatePicker' as const, componentProps: { valueFormat: DATE_TIME_FORMAT, type: 'daterange', defaultTime: DATE_RANGE_DEFAULT_TIME } }
const detailOnly = { isSearch: false, isTable: false, isForm: false }

export const mailLogSchema: ColumnSchema[] = [
  { label: '编号', field: 'id' },
  { label: '发送时间', field: 'sendTime', formatter: dateFormatter, search: dateRange, detail: { dateFormat: DATE_TIME_FORMAT } },
  { label: '接收邮箱', field: 'toMail' },
  { label: '用户编号', field: 'userId', isSearch: true, isTable: false, isDetail: false },
  { label: '用户类型', field: 'userType', dictType: DICT_TYPE.USER_TYPE, dictClass: 'number', isSearch: true, isTable: false, isDetail: false },
  { label: '邮件标题', field: 'templateTitle' },
  { label: '邮件内容', field: 'templateContent', ...detailOnly },
  { label: '邮箱参数', field: 'templateParams', ...detailOnly },
  { label: '发送状态', field: 'sendStatus', dictType: DICT_TYPE.SYSTEM_MAIL_SEND_STATUS, isSearch: true },
  {
    label: '邮箱账号', field: 'accountId', isTable: false, isDetail: false,
    search: { show: true, component: 'Select', api: getSimpleMailAccountList, componentProps: { optionsAlias: { labelField: 'mail', valueField: 'id' } } },
  },
  { label: '发送邮箱地址', field: 'fromMail', table: { label: '邮箱账号' } },
  { label: '模板编号', field: 'templateId', isSearch: true },
  { label: '模板编码', field: 'templateCode', ...detailOnly },
  { label: '模版发送人名称', field: 'templateNickname', ...detailOnly },
  { label: '发送返回的消息编号', field: 'sendMessageId', ...detailOnly },
  { label: '发送异常', field: 'sendException', ...detailOnly },
  { label: '创建时间', field: 'createTime', ...detailOnly, detail: { dateFormat: DATE_TIME_FORMAT } },
  { label: '操作', field: 'action', isForm: false, isDetail: false },
]

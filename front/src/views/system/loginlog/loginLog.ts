// The login log: a read-only list with its detail and export.

import { LoginLogApi } from '@/api/system/loginlog'
import type { LoginLogVO } from '@/api/system/loginlog'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'
import { DATE_TIME_FORMAT } from '@/utils/formatTime'

export const loginLogList: CrudListDescriptor<LoginLogVO> = {
  name: '登录日志',
  api: LoginLogApi,
  permission: 'system:login-log',
  filters: [
    { field: 'username', label: '用户名称', kind: 'input', placeholder: '请输入用户名称' },
    { field: 'userIp', label: '登录地址', kind: 'input', placeholder: '请输入登录地址' },
    { field: 'createTime', label: '登录日期', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '日志编号' },
    { field: 'logType', label: '操作类型', kind: 'dict', dictType: DICT_TYPE.SYSTEM_LOGIN_TYPE },
    { field: 'username', label: '用户名称', width: 180 },
    { field: 'userIp', label: '登录地址', width: 180 },
    { field: 'userAgent', label: '浏览器', tooltip: true },
    { field: 'result', label: '登陆结果', kind: 'dict', dictType: DICT_TYPE.SYSTEM_LOGIN_RESULT },
    { field: 'createTime', label: '登录日期', kind: 'date' },
  ],
  actions: { edit: false, delete: false },
  exportable: true,
}

export const loginLogDetail = [
  { field: 'id', label: '日志编号' },
  { field: 'logType', label: '操作类型', dictType: DICT_TYPE.SYSTEM_LOGIN_TYPE },
  { field: 'username', label: '用户名称' },
  { field: 'userIp', label: '登录地址' },
  { field: 'userAgent', label: '浏览器' },
  { field: 'result', label: '登陆结果', dictType: DICT_TYPE.SYSTEM_LOGIN_RESULT },
  { field: 'createTime', label: '登录日期', dateFormat: DATE_TIME_FORMAT },
]

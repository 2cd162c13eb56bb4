// The sign-in records of every member (read-only).

import { SignInRecordApi } from '@/api/member/signin/record'
import type { SignInRecordVO } from '@/api/member/signin/record'
import type { CrudListDescriptor } from '@/components/CrudList/types'

import { dayText } from '../signInDay'

export const signInRecordList: CrudListDescriptor<SignInRecordVO> = {
  name: '签到记录',
  api: SignInRecordApi,
  permission: 'point:sign-in-record',
  actions: { create: false, edit: false, delete: false },
  filters: [
    { field: 'nickname', label: '签到用户', kind: 'input', placeholder: '请输入签到用户' },
    { field: 'day', label: '签到天数', kind: 'input', placeholder: '请输入签到天数' },
    { field: 'createTime', label: '签到时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号', minWidth: 80 },
    { field: 'nickname', label: '签到用户', minWidth: 120 },
    { field: 'day', label: '签到天数', minWidth: 100, formatter: (row) => dayText(row.day) },
    { field: 'point', label: '获得积分', minWidth: 100 },
    { field: 'createTime', label: '签到时间', kind: 'date' },
  ],
}

// The record lists of the member detail page, each limited to the member shown.

import { AddressApi } from '@/api/member/address'
import type { AddressVO } from '@/api/member/address'
import { ExperienceRecordApi } from '@/api/member/experienceRecord'
import type { ExperienceRecordVO } from '@/api/member/experienceRecord'
import type { PointRecordVO } from '@/api/member/point/record'
import { SignInRecordApi } from '@/api/member/signin/record'
import type { SignInRecordVO } from '@/api/member/signin/record'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

import { pointRecordList } from '../../point/record/pointRecord'
import { dayText } from '../../signin/signInDay'

const readOnly = { embedded: { field: 'userId' }, actions: { create: false, edit: false, delete: false } } as const

/** The point records page without its member column and filter. */
export const userPointList: CrudListDescriptor<PointRecordVO> = {
  ...readOnly,
  name: pointRecordList.name,
  api: pointRecordList.api,
  permission: pointRecordList.permission,
  filters: pointRecordList.filters.filter((filter) => filter.field !== 'nickname'),
  columns: pointRecordList.columns.filter((column) => column.field !== 'nickname'),
}

export const userSignList: CrudListDescriptor<SignInRecordVO> = {
  ...readOnly,
  name: '签到记录',
  api: SignInRecordApi,
  permission: 'point:sign-in-record',
  filters: [
    { field: 'nickname', label: '签到用户', kind: 'input', placeholder: '请输入签到用户' },
    { field: 'day', label: '签到天数', kind: 'input', placeholder: '请输入签到天数' },
    { field: 'createTime', label: '签到时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号', minWidth: 80 },
    { field: 'day', label: '签到天数', minWidth: 100, formatter: (row) => dayText(row.day) },
    { field: 'point', label: '获得积分', minWidth: 100 },
    { field: 'createTime', label: '签到时间', kind: 'date' },
  ],
}

export const userExperienceList: CrudListDescriptor<ExperienceRecordVO> = {
  ...readOnly,
  name: '成长值记录',
  api: ExperienceRecordApi,
  permission: 'member:experience-record',
  filters: [
    { field: 'bizType', label: '业务类型', kind: 'dictSelect', dictType: DICT_TYPE.MEMBER_EXPERIENCE_BIZ_TYPE, placeholder: '请选择业务类型' },
    { field: 'title', label: '标题', kind: 'input', placeholder: '请输入标题' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号', minWidth: 80 },
    { field: 'createTime', label: '获得时间', kind: 'date' },
    { field: 'experience', label: '经验', minWidth: 100 },
    { field: 'totalExperience', label: '总经验', minWidth: 100 },
    { field: 'title', label: '标题', minWidth: 120 },
    { field: 'description', label: '描述', minWidth: 160 },
    { field: 'bizId', label: '业务编号', minWidth: 100 },
    { field: 'bizType', label: '业务类型', kind: 'dict', dictType: DICT_TYPE.MEMBER_EXPERIENCE_BIZ_TYPE, minWidth: 110 },
  ],
}

export const userAddressList: CrudListDescriptor<AddressVO> = {
  ...readOnly,
  name: '收货地址',
  api: AddressApi,
  permission: 'member:address',
  wholeList: true,
  searchButtons: false,
  filters: [],
  columns: [
    { field: 'id', label: '地址编号', minWidth: 80 },
    { field: 'name', label: '收件人名称', minWidth: 100 },
    { field: 'mobile', label: '手机号', minWidth: 120 },
    { field: 'areaId', label: '地区编码', minWidth: 100 },
    { field: 'detailAddress', label: '收件详细地址', minWidth: 200 },
    { field: 'defaultStatus', label: '是否默认', minWidth: 90, formatter: (row) => (row.defaultStatus ? '是' : '否') },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

// The member levels: the whole list (no pager) and the two-column level form.

import { MemberLevelApi } from '@/api/member/level'
import type { MemberLevelVO } from '@/api/member/level'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const levelList: CrudListDescriptor<MemberLevelVO> = {
  name: '会员等级',
  api: MemberLevelApi,
  permission: 'member:level',
  wholeList: true,
  striped: true,
  actionsFixed: true,
  filters: [
    { field: 'name', label: '等级名称', kind: 'input', placeholder: '请输入等级名称' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
  ],
  columns: [
    { field: 'id', label: '编号', minWidth: 60 },
    { field: 'icon', label: '等级图标', minWidth: 80 },
    { field: 'backgroundUrl', label: '等级背景图', minWidth: 100 },
    { field: 'name', label: '等级名称', minWidth: 100 },
    { field: 'level', label: '等级', minWidth: 60 },
    { field: 'experience', label: '升级经验', minWidth: 90 },
    { field: 'discountPercent', label: '享受折扣(%)', minWidth: 110 },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS, minWidth: 70 },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

const wholeNumber = { min: 0, precision: 0 }

export const levelForm: CrudFormDescriptor<MemberLevelVO> = {
  api: MemberLevelApi,
  width: '800',
  labelWidth: '110px',
  initial: () => ({
    id: undefined, name: '', level: undefined, experience: undefined, discountPercent: undefined, icon: '', backgroundUrl: '',
    status: EnableStatus.ENABLE,
  }),
  fields: [
    { field: 'name', label: '等级名称', kind: 'input', placeholder: '请输入等级名称' },
    { field: 'level', label: '等级', kind: 'number', placeholder: '请输入等级', props: wholeNumber },
    { field: 'experience', label: '升级经验', kind: 'number', placeholder: '请输入升级经验', props: wholeNumber },
    { field: 'discountPercent', label: '享受折扣(%)', kind: 'number', placeholder: '请输入享受折扣', props: { ...wholeNumber, max: 100 } },
    { field: 'icon', label: '等级图标', kind: 'input' },
    { field: 'backgroundUrl', label: '背景图', kind: 'input' },
    { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
  ],
  rules: {
    name: [{ required: true, message: '等级名称不能为空', trigger: 'blur' }],
    level: [{ required: true, message: '等级不能为空', trigger: 'blur' }],
    experience: [{ required: true, message: '升级经验不能为空', trigger: 'blur' }],
    discountPercent: [{ required: true, message: '享受折扣不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '状态不能为空', trigger: 'blur' }],
  },
}

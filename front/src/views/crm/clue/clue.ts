// The clue list and form.

import { ClueApi } from '@/api/crm/clue'
import type { ClueVO } from '@/api/crm/clue'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

import { signedInUserId } from '../components/crmOptions'
import { addressText, leadFields } from '../components/leadFields'

/** The scene tabs of the CRM lists: whose records are listed. */
export const SCENES = [
  { label: '我负责的', value: '1' },
  { label: '我参与的', value: '2' },
  { label: '下属负责的', value: '3' },
]

export const clueList: CrudListDescriptor<ClueVO> = {
  name: '线索',
  api: ClueApi,
  permission: 'crm:clue',
  // The scene is set by the tabs and survives a reset.
  fixedQuery: { sceneType: '1' },
  keepOnReset: ['sceneType'],
  filters: [
    { field: 'name', label: '线索名称', kind: 'input', placeholder: '请输入线索名称' },
    {
      field: 'transformStatus',
      label: '转化状态',
      kind: 'select',
      options: [
        { label: '未转化', value: false },
        { label: '已转化', value: true },
      ],
      // The list is about leads still to work on.
      initial: false,
      clearable: false,
    },
    { field: 'mobile', label: '手机号', kind: 'input', placeholder: '请输入手机号' },
    { field: 'telephone', label: '电话', kind: 'input', placeholder: '请输入电话' },
  ],
  columns: [
    { field: 'name', label: '线索名称', minWidth: 200 },
    { field: 'source', label: '线索来源', kind: 'dict', dictType: DICT_TYPE.CRM_CUSTOMER_SOURCE, width: 120 },
    { field: 'mobile', label: '手机', width: 120 },
    { field: 'telephone', label: '电话', width: 130 },
    { field: 'email', label: '邮箱', width: 180 },
    { field: 'detailAddress', label: '地址', width: 180, formatter: (row) => addressText(row) },
    { field: 'industryId', label: '客户行业', kind: 'dict', dictType: DICT_TYPE.CRM_CUSTOMER_INDUSTRY, width: 160 },
    { field: 'level', label: '客户级别', kind: 'dict', dictType: DICT_TYPE.CRM_CUSTOMER_LEVEL, width: 140 },
    { field: 'contactNextTime', label: '下次联系时间', kind: 'date' },
    { field: 'remark', label: '备注', width: 200, tooltip: true },
    { field: 'contactLastTime', label: '最后跟进时间', kind: 'date' },
    { field: 'contactLastContent', label: '最后跟进记录', width: 200, tooltip: true },
    { field: 'ownerUserName', label: '负责人', width: 100 },
    { field: 'ownerUserDeptName', label: '所属部门', width: 140 },
    { field: 'updateTime', label: '更新时间', kind: 'date' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
    { field: 'creatorName', label: '创建人', width: 100 },
  ],
  actionsFixed: true,
  actionsWidth: 130,
  exportable: true,
}

export const clueForm: CrudFormDescriptor<ClueVO> = {
  api: ClueApi,
  width: '800',
  labelWidth: '110px',
  initial: () => ({ id: undefined, name: '', ownerUserId: signedInUserId() }),
  fields: leadFields('线索名称'),
  rules: {
    name: [{ required: true, message: '线索名称不能为空', trigger: 'blur' }],
    ownerUserId: [{ required: true, message: '负责人不能为空', trigger: 'change' }],
  },
}

// The contact list and form.

import { ContactApi } from '@/api/crm/contact'
import type { ContactVO } from '@/api/crm/contact'
import type { CrudFormDescriptor, CrudListDescriptor, FieldOption } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

import { customerOptions, ownerOptions, signedInUserId } from '../components/crmOptions'
import { addressText } from '../components/leadFields'

/** "关键决策人" and "是否关键决策人": yes or no. */
export const MASTER_OPTIONS: FieldOption[] = [
  { label: '是', value: true },
  { label: '否', value: false },
]

export const masterText = (master: boolean | undefined) => (master === undefined ? '' : master ? '是' : '否')

export const contactList: CrudListDescriptor<ContactVO> = {
  name: '联系人',
  api: ContactApi,
  permission: 'crm:contact',
  // The scene is set by the tabs and survives a reset.
  fixedQuery: { sceneType: '1' },
  keepOnReset: ['sceneType'],
  filters: [
    { field: 'customerId', label: '客户', kind: 'select', options: () => customerOptions.value, placeholder: '请选择客户' },
    { field: 'name', label: '姓名', kind: 'input', placeholder: '请输入姓名' },
    { field: 'mobile', label: '手机号', kind: 'input', placeholder: '请输入手机号' },
    { field: 'telephone', label: '电话', kind: 'input', placeholder: '请输入电话' },
    { field: 'wechat', label: '微信', kind: 'input', placeholder: '请输入微信' },
    { field: 'email', label: '电子邮箱', kind: 'input', placeholder: '请输入电子邮箱' },
  ],
  columns: [
    { field: 'name', label: '联系人姓名', minWidth: 140 },
    { field: 'customerName', label: '客户名称', minWidth: 180 },
    { field: 'mobile', label: '手机', width: 120 },
    { field: 'telephone', label: '电话', width: 130 },
    { field: 'email', label: '邮箱', width: 180 },
    { field: 'post', label: '职位', width: 120 },
    { field: 'detailAddress', label: '地址', width: 180, formatter: (row) => addressText(row) },
    { field: 'master', label: '关键决策人', width: 100, formatter: (row) => masterText(row.master) },
    { field: 'parentName', label: '直属上级', width: 100 },
    // "地址" a second time, as the list has always shown it.
    { field: 'areaName', label: '地址', width: 180, formatter: (row) => addressText(row) },
    { field: 'contactNextTime', label: '下次联系时间', kind: 'date' },
    { field: 'sex', label: '性别', kind: 'dict', dictType: DICT_TYPE.SYSTEM_USER_SEX, width: 80 },
    { field: 'remark', label: '备注', width: 200, tooltip: true },
    { field: 'contactLastTime', label: '最后跟进时间', kind: 'date' },
    { field: 'ownerUserName', label: '负责人', width: 100 },
    { field: 'ownerUserDeptName', label: '所属部门', width: 120 },
    { field: 'updateTime', label: '更新时间', kind: 'date' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
    { field: 'creatorName', label: '创建人', width: 100 },
  ],
  actionsFixed: true,
  actionsWidth: 130,
  exportable: true,
}

export const contactForm: CrudFormDescriptor<ContactVO> = {
  api: ContactApi,
  width: '800',
  labelWidth: '110px',
  initial: () => ({ id: undefined, name: '', ownerUserId: signedInUserId(), customerId: undefined, master: false, parentId: undefined, businessId: undefined }),
  fields: [
    { field: 'name', label: '联系人姓名', kind: 'input', placeholder: '请输入联系人姓名' },
    { field: 'ownerUserId', label: '负责人', kind: 'select', options: () => ownerOptions.value, placeholder: '请选择负责人' },
    { field: 'customerId', label: '客户名称', kind: 'select', placeholder: '请选择客户' },
    { field: 'mobile', label: '手机', kind: 'input', placeholder: '请输入手机' },
    { field: 'telephone', label: '电话', kind: 'input', placeholder: '请输入电话' },
    { field: 'email', label: '邮箱', kind: 'input', placeholder: '请输入邮箱' },
    { field: 'wechat', label: '微信', kind: 'input', placeholder: '请输入微信' },
    { field: 'qq', label: 'QQ', kind: 'input', placeholder: '请输入QQ' },
    { field: 'post', label: '职位', kind: 'input', placeholder: '请输入职位' },
    { field: 'master', label: '关键决策人', kind: 'radio', options: MASTER_OPTIONS },
    { field: 'sex', label: '性别', kind: 'dictSelect', dictType: DICT_TYPE.SYSTEM_USER_SEX, placeholder: '请选择性别' },
    { field: 'parentId', label: '直属上级', kind: 'select', placeholder: '请选择直属上级' },
    { field: 'areaId', label: '地址', kind: 'select', placeholder: '请选择地址' },
    { field: 'detailAddress', label: '详细地址', kind: 'input', placeholder: '请输入详细地址' },
    { field: 'contactNextTime', label: '下次联系时间', kind: 'datetime', placeholder: '选择下次联系时间' },
    { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入备注' },
  ],
  rules: {
    name: [{ required: true, message: '姓名不能为空', trigger: 'blur' }],
    ownerUserId: [{ required: true, message: '负责人不能为空', trigger: 'change' }],
    customerId: [{ required: true, message: '客户不能为空', trigger: 'change' }],
  },
}

/** The superiors a contact may have: every contact but itself. */
export function parentChoices<T extends { id: number }>(contacts: readonly T[], ownId: number | undefined): T[] {
  return contacts.filter((contact) => contact.id !== ownId)
}

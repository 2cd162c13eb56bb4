// The opportunity list and form.

import { ref } from 'vue'

import { BusinessApi } from '@/api/crm/business'
import type { BusinessVO } from '@/api/crm/business'
import type { CrudFormDescriptor, CrudListDescriptor, FieldOption } from '@/components/CrudList/types'
import { moneyText } from '@/utils/money'

import { ownerOptions, signedInUserId } from '../components/crmOptions'

/** The stage groups a new opportunity may take, loaded when the form opens. */
export const statusTypeOptions = ref<FieldOption[]>([])

export const businessList: CrudListDescriptor<BusinessVO> = {
  name: '商机',
  api: BusinessApi,
  permission: 'crm:business',
  // The scene is set by the tabs and survives a reset.
  fixedQuery: { sceneType: '1' },
  keepOnReset: ['sceneType'],
  filters: [{ field: 'name', label: '商机名称', kind: 'input', placeholder: '请输入商机名称' }],
  columns: [
    { field: 'name', label: '商机名称', minWidth: 180 },
    { field: 'customerName', label: '客户名称', minWidth: 180 },
    { field: 'totalPrice', label: '商机金额（元）', width: 140, formatter: (row) => moneyText(row.totalPrice) },
    { field: 'dealTime', label: '预计成交日期', kind: 'date' },
    { field: 'remark', label: '备注', width: 200, tooltip: true },
    { field: 'contactNextTime', label: '下次联系时间', kind: 'date' },
    { field: 'ownerUserName', label: '负责人', width: 100 },
    { field: 'ownerUserDeptName', label: '所属部门', width: 120 },
    { field: 'contactLastTime', label: '最后跟进时间', kind: 'date' },
    { field: 'updateTime', label: '更新时间', kind: 'date' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
    { field: 'creatorName', label: '创建人', width: 100 },
    { field: 'statusTypeName', label: '商机状态组', width: 140 },
    { field: 'statusName', label: '商机阶段', width: 120 },
  ],
  actionsFixed: true,
  actionsWidth: 130,
  exportable: true,
}

export const businessForm: CrudFormDescriptor<BusinessVO> = {
  api: BusinessApi,
  width: '1280',
  labelWidth: '110px',
  initial: () => ({
    id: undefined,
    name: '',
    ownerUserId: signedInUserId(),
    customerId: undefined,
    statusTypeId: undefined,
    dealTime: undefined,
    remark: '',
    discountPercent: 0,
    totalProductPrice: 0,
    totalPrice: 0,
    products: [],
    contactId: undefined,
  }),
  fields: [
    { field: 'name', label: '商机名称', kind: 'input', placeholder: '请输入商机名称' },
    // The owner changes by transfer only.
    { field: 'ownerUserId', label: '负责人', kind: 'select', options: () => ownerOptions.value, fixedOnUpdate: true, placeholder: '请选择负责人' },
    { field: 'customerId', label: '客户名称', kind: 'select', placeholder: '请选择客户' },
    // Stages change through "变更商机状态", never by changing the group.
    { field: 'statusTypeId', label: '商机状态组', kind: 'select', options: () => statusTypeOptions.value, fixedOnUpdate: true, placeholder: '请选择商机状态组' },
    { field: 'dealTime', label: '预计成交日期', kind: 'date', placeholder: '选择预计成交日期' },
    { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入备注' },
  ],
  rules: {
    name: [{ required: true, message: '商机名称不能为空', trigger: 'blur' }],
    ownerUserId: [{ required: true, message: '负责人不能为空', trigger: 'change' }],
    customerId: [{ required: true, message: '客户不能为空', trigger: 'change' }],
    statusTypeId: [{ required: true, message: '商机状态组不能为空', trigger: 'change' }],
  },
}

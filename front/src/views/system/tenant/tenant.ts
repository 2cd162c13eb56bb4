// The school (tenant) list and form.

import { TenantApi } from '@/api/system/tenant'
import type { TenantRow, TenantVO } from '@/api/system/tenant'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

/** The package id of the system tenant. */
export const SYSTEM_TENANT_PACKAGE_ID = 0

export const tenantList: CrudListDescriptor<TenantRow> = {
  name: '租户列表',
  api: TenantApi,
  permission: 'system:tenant',
  filters: [
    { field: 'name', label: '租户名', kind: 'input', placeholder: '请输入租户名' },
    { field: 'contactName', label: '联系人', kind: 'input', placeholder: '请输入联系人' },
    { field: 'contactMobile', label: '联系手机', kind: 'input', placeholder: '请输入联系手机' },
    { field: 'status', label: '租户状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择租户状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '租户编号' },
    { field: 'name', label: '租户名' },
    { field: 'packageId', label: '租户套餐' },
    { field: 'contactName', label: '联系人' },
    { field: 'contactMobile', label: '联系手机' },
    { field: 'accountCount', label: '账号额度' },
    { field: 'expireTime', label: '过期时间', kind: 'date', width: 180 },
    { field: 'website', label: '绑定域名', width: 180 },
    { field: 'status', label: '租户状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'createTime', label: '创建时间', kind: 'date', width: 180 },
    { field: 'websiteStatus', label: '连接状态（需点击状态刷新）', width: 180 },
  ],
  exportable: true,
}

export const tenantForm: CrudFormDescriptor<TenantVO> = {
  api: TenantApi,
  width: '50%',
  initial: () => ({
    id: undefined,
    name: '',
    packageId: undefined,
    contactName: '',
    contactMobile: '',
    username: undefined,
    password: undefined,
    accountCount: undefined,
    expireTime: undefined,
    website: '',
    status: EnableStatus.ENABLE,
  }),
  fields: [
    { field: 'name', label: '租户名', kind: 'input', placeholder: '请输入租户名' },
    { field: 'packageId', label: '租户套餐', kind: 'select', placeholder: '请选择租户套餐' },
    { field: 'contactName', label: '联系人', kind: 'input', placeholder: '请输入联系人' },
    { field: 'contactMobile', label: '联系手机', kind: 'input', placeholder: '请输入联系手机' },
    { field: 'username', label: '用户名称', kind: 'input', placeholder: '请输入用户名称', createOnly: true },
    { field: 'password', label: '用户密码', kind: 'password', placeholder: '请输入用户密码', createOnly: true },
    { field: 'accountCount', label: '账号额度', kind: 'number', placeholder: '请输入账号额度', props: { min: 0 } },
    {
      field: 'expireTime',
      label: '过期时间',
      kind: 'date',
      placeholder: '请选择过期时间',
      props: { 'value-format': 'x' },
    },
    { field: 'website', label: '绑定域名', kind: 'input', placeholder: '请输入绑定域名' },
    { field: 'status', label: '租户状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
  ],
  rules: {
    name: [{ required: true, message: '租户名不能为空', trigger: 'blur' }],
    packageId: [{ required: true, message: '租户套餐不能为空', trigger: 'blur' }],
    contactName: [{ required: true, message: '联系人不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '租户状态不能为空', trigger: 'blur' }],
    username: [{ required: true, message: '用户名称不能为空', trigger: 'blur' }],
    password: [{ required: true, message: '用户密码不能为空', trigger: 'blur' }],
    accountCount: [{ required: true, message: '账号额度不能为空', trigger: 'blur' }],
    expireTime: [{ required: true, message: '过期时间不能为空', trigger: 'blur' }],
    website: [{ required: true, message: '绑定域名不能为空', trigger: 'blur' }],
  },
}

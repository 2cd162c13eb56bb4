// The data source list and form; the server's own data source (id 0) is only shown.

import { DataSourceConfigApi, MASTER_DATA_SOURCE_ID } from '@/api/infra/dataSourceConfig'
import type { DataSourceConfigVO } from '@/api/infra/dataSourceConfig'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'

const isMaster = (row: DataSourceConfigVO) => row.id === MASTER_DATA_SOURCE_ID

export const dataSourceConfigList: CrudListDescriptor<DataSourceConfigVO> = {
  name: '数据源配置',
  api: DataSourceConfigApi,
  permission: 'infra:data-source-config',
  wholeList: true,
  filters: [],
  columns: [
    { field: 'id', label: '主键编号' },
    { field: 'name', label: '数据源名称' },
    { field: 'url', label: '数据源连接', tooltip: true },
    { field: 'username', label: '用户名' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  actions: { editDisabled: isMaster as (row: never) => boolean, deleteDisabled: isMaster as (row: never) => boolean },
}

export const dataSourceConfigForm: CrudFormDescriptor<DataSourceConfigVO> = {
  api: DataSourceConfigApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, name: '', url: '', username: '', password: '' }),
  fields: [
    { field: 'name', label: '数据源名称', kind: 'input', placeholder: '请输入数据源名称' },
    { field: 'url', label: '数据源连接', kind: 'input', placeholder: '请输入数据源连接' },
    { field: 'username', label: '用户名', kind: 'input', placeholder: '请输入用户名' },
    { field: 'password', label: '密码', kind: 'password', placeholder: '请输入密码' },
  ],
  rules: {
    name: [{ required: true, message: '数据源名称不能为空', trigger: 'blur' }],
    url: [{ required: true, message: '数据源连接不能为空', trigger: 'blur' }],
    username: [{ required: true, message: '用户名不能为空', trigger: 'blur' }],
    password: [{ required: true, message: '密码不能为空', trigger: 'blur' }],
  },
}

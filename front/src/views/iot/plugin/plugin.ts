// The plugin list and form.

import { PluginConfigApi } from '@/api/iot/plugin'
import type { PluginConfigVO } from '@/api/iot/plugin'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

export const pluginList: CrudListDescriptor<PluginConfigVO> = {
  name: '插件管理',
  api: PluginConfigApi,
  permission: 'iot:plugin-config',
  filters: [
    { field: 'name', label: '插件名称', kind: 'input', placeholder: '请输入插件名称' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.IOT_PLUGIN_STATUS, placeholder: '请选择状态' },
  ],
  columns: [
    { field: 'name', label: '插件名称' },
    { field: 'pluginKey', label: '插件标识' },
    { field: 'fileName', label: 'jar 包' },
    { field: 'version', label: '版本号' },
    { field: 'deployType', label: '部署方式', kind: 'dict', dictType: DICT_TYPE.IOT_PLUGIN_DEPLOY_TYPE },
    { field: 'status', label: '状态' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

export const pluginForm: CrudFormDescriptor<PluginConfigVO> = {
  api: PluginConfigApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, name: '', deployType: undefined }),
  fields: [
    { field: 'name', label: '插件名称', kind: 'input', placeholder: '请输入插件名称' },
    { field: 'deployType', label: '部署方式', kind: 'dictSelect', dictType: DICT_TYPE.IOT_PLUGIN_DEPLOY_TYPE, placeholder: '请选择部署方式' },
  ],
  rules: {
    name: [{ required: true, message: '插件名称不能为空', trigger: 'blur' }],
    deployType: [{ required: true, message: '部署方式不能为空', trigger: 'change' }],
  },
}

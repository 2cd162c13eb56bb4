// The device group list and form.

import { DeviceGroupApi } from '@/api/iot/device/group'
import type { DeviceGroupVO } from '@/api/iot/device/group'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const deviceGroupList: CrudListDescriptor<DeviceGroupVO> = {
  name: '设备分组',
  api: DeviceGroupApi,
  permission: 'iot:device-group',
  filters: [
    { field: 'name', label: '分组名字', kind: 'input', placeholder: '请输入分组名字' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '分组 ID' },
    { field: 'name', label: '分组名字' },
    { field: 'status', label: '分组状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'description', label: '分组描述' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
    { field: 'deviceCount', label: '设备数量' },
  ],
}

export const deviceGroupForm: CrudFormDescriptor<DeviceGroupVO> = {
  api: DeviceGroupApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, name: '', status: EnableStatus.ENABLE, description: '' }),
  fields: [
    { field: 'name', label: '分组名字', kind: 'input', placeholder: '请输入分组名字' },
    { field: 'status', label: '分组状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'description', label: '分组描述', kind: 'textarea', placeholder: '请输入分组描述' },
  ],
  rules: {
    name: [{ required: true, message: '分组名字不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '分组状态不能为空', trigger: 'blur' }],
  },
}

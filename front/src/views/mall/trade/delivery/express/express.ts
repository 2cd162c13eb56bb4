// The express company list and form.

import { DeliveryExpressApi } from '@/api/mall/trade/delivery/express'
import type { DeliveryExpressVO } from '@/api/mall/trade/delivery/express'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

/** Its export is saved as "快递公司.xls". */
export const expressList: CrudListDescriptor<DeliveryExpressVO> = {
  name: '快递公司',
  api: DeliveryExpressApi,
  permission: 'trade:delivery:express',
  filters: [
    { field: 'code', label: '快递公司编号', kind: 'input', placeholder: '请输快递公司编号' },
    { field: 'name', label: '快递公司名称', kind: 'input', placeholder: '请输快递公司名称' },
  ],
  columns: [
    { field: 'code', label: '公司编码' },
    { field: 'name', label: '公司名称' },
    { field: 'logo', label: '公司 logo ' },
    { field: 'sort', label: '排序' },
    { field: 'status', label: '开启状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  exportable: true,
}

export const expressForm: CrudFormDescriptor<DeliveryExpressVO> = {
  api: DeliveryExpressApi,
  width: '600',
  labelWidth: '120px',
  initial: () => ({ id: undefined, code: '', name: '', logo: '', sort: 0, status: EnableStatus.ENABLE }),
  fields: [
    { field: 'code', label: '公司编码', kind: 'input', placeholder: '请输入快递编码' },
    { field: 'name', label: '公司名称', kind: 'input', placeholder: '请输入快递名称' },
    { field: 'logo', label: '公司 logo', kind: 'input' },
    { field: 'sort', label: '排序', kind: 'number', props: { min: 0, controlsPosition: 'right' } },
    { field: 'status', label: '开启状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
  ],
  rules: {
    code: [{ required: true, message: '快递编码不能为空', trigger: 'blur' }],
    name: [{ required: true, message: '分类名称不能为空', trigger: 'blur' }],
    logo: [{ required: true, message: '分类图片不能为空', trigger: 'blur' }],
    sort: [{ required: true, message: '分类排序不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '开启状态不能为空', trigger: 'blur' }],
  },
}

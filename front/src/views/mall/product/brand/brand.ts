// The brand list and form.

import { BrandApi } from '@/api/mall/product/brand'
import type { BrandVO } from '@/api/mall/product/brand'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const brandList: CrudListDescriptor<BrandVO> = {
  name: '品牌列表',
  api: BrandApi,
  permission: 'product:brand',
  filters: [
    { field: 'name', label: '品牌名称', kind: 'input', placeholder: '请输入品牌名称' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'name', label: '品牌名称', sortable: true },
    { field: 'picUrl', label: '品牌图片' },
    { field: 'sort', label: '品牌排序' },
    { field: 'status', label: '开启状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

export const brandForm: CrudFormDescriptor<BrandVO> = {
  api: BrandApi,
  initial: () => ({ id: undefined, name: '', picUrl: '', sort: 0, status: EnableStatus.ENABLE, description: '' }),
  fields: [
    { field: 'name', label: '品牌名称', kind: 'input', placeholder: '请输入品牌名称' },
    { field: 'picUrl', label: '品牌图片', kind: 'input' },
    { field: 'sort', label: '品牌排序', kind: 'number', placeholder: '请输入品牌排序', props: { min: 0, precision: 0, controlsPosition: 'right' } },
    { field: 'status', label: '品牌状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'description', label: '品牌描述', kind: 'textarea', placeholder: '请输入品牌描述' },
  ],
  rules: {
    name: [{ required: true, message: '品牌名称不能为空', trigger: 'blur' }],
    picUrl: [{ required: true, message: '品牌图片不能为空', trigger: 'blur' }],
    sort: [{ required: true, message: '品牌排序不能为空', trigger: 'blur' }],
  },
}

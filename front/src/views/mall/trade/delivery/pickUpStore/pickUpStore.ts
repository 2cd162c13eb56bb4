// The pick-up store list and form.

import { DeliveryPickUpStoreApi } from '@/api/mall/trade/delivery/pickUpStore'
import type { DeliveryPickUpStoreVO } from '@/api/mall/trade/delivery/pickUpStore'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

/** 11 digits: 1, then 3–9, then nine more. */
export const STORE_PHONE = /^1[3-9]\d{9}$/

export const pickUpStoreList: CrudListDescriptor<DeliveryPickUpStoreVO> = {
  name: '自提门店',
  api: DeliveryPickUpStoreApi,
  permission: 'trade:delivery:pick-up-store',
  filters: [
    { field: 'phone', label: '门店手机', kind: 'input', placeholder: '请输门店手机' },
    { field: 'name', label: '门店名称', kind: 'input', placeholder: '请输门店名称' },
    { field: 'status', label: '门店状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '门店状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号', width: 80 },
    { field: 'logo', label: '门店 logo', width: 100 },
    { field: 'name', label: '门店名称', minWidth: 150 },
    { field: 'phone', label: '门店手机', minWidth: 120 },
    { field: 'detailAddress', label: '地址', minWidth: 200, tooltip: true },
    {
      field: 'openingTime',
      label: '营业时间',
      minWidth: 160,
      formatter: (row) => `${row.openingTime ?? ''} ~ ${row.closingTime ?? ''}`,
    },
    { field: 'status', label: '开启状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  actionsWidth: 220,
}

export const pickUpStoreForm: CrudFormDescriptor<DeliveryPickUpStoreVO> = {
  api: DeliveryPickUpStoreApi,
  width: '900',
  labelWidth: '120px',
  initial: () => ({
    id: undefined,
    name: '',
    logo: '',
    phone: '',
    introduction: '',
    areaId: undefined,
    detailAddress: '',
    openingTime: '',
    closingTime: '',
    latitude: undefined,
    longitude: undefined,
    status: EnableStatus.ENABLE,
  }),
  fields: [
    { field: 'logo', label: '门店 logo', kind: 'input' },
    { field: 'status', label: '门店状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'name', label: '门店名称', kind: 'input', placeholder: '请输入门店名称' },
    { field: 'phone', label: '门店手机', kind: 'input', placeholder: '请输入门店手机' },
    { field: 'introduction', label: '门店简介', kind: 'textarea', placeholder: '请输入门店简介', props: { rows: 3 } },
    { field: 'areaId', label: '门店所在地区', kind: 'input' },
    { field: 'detailAddress', label: '门店详细地址', kind: 'input', placeholder: '请输入门店详细地址' },
    { field: 'openingTime', label: '营业开始时间', kind: 'input' },
    { field: 'closingTime', label: '营业结束时间', kind: 'input' },
    { field: 'longitude', label: '经度', kind: 'input', placeholder: '请输入门店经度' },
    { field: 'latitude', label: '纬度', kind: 'input', placeholder: '请输入门店纬度' },
    { field: 'mapPicker', label: '获取经纬度', kind: 'input' },
  ],
  rules: {
    name: [{ required: true, message: '门店名称不能为空', trigger: 'blur' }],
    logo: [{ required: true, message: '门店 logo 不能为空', trigger: 'blur' }],
    phone: [
      { required: true, message: '门店手机不能为空', trigger: 'blur' },
      { pattern: STORE_PHONE, message: '请输入正确的手机号码', trigger: 'blur' },
    ],
    areaId: [{ required: true, message: '门店所在区域不能为空', trigger: 'blur' }],
    detailAddress: [{ required: true, message: '门店详细地址不能为空', trigger: 'blur' }],
    openingTime: [{ required: true, message: '营业开始时间不能为空', trigger: 'blur' }],
    closingTime: [{ required: true, message: '营业结束时间不能为空', trigger: 'blur' }],
    latitude: [{ required: true, message: '纬度不能为空', trigger: 'blur' }],
    longitude: [{ required: true, message: '经度不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '开启状态不能为空', trigger: 'blur' }],
  },
}

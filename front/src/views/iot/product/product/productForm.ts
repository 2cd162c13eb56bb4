// The product dialog's record and rules.

import type { FormRules } from 'element-plus'

import { DeviceTypeEnum, ProductApi } from '@/api/iot/product/product'
import type { ProductVO } from '@/api/iot/product/product'
import type { CrudFormDescriptor } from '@/components/CrudList/types'
import { generateRandomStr } from '@/utils'

export const PRODUCT_KEY_LENGTH = 16

/** 联网方式 belongs to devices that connect themselves; a gateway's sub-device names its protocol. */
export const usesNetType = (deviceType: unknown) => deviceType === DeviceTypeEnum.DEVICE || deviceType === DeviceTypeEnum.GATEWAY
export const usesProtocol = (deviceType: unknown) => deviceType === DeviceTypeEnum.GATEWAY_SUB

export const productRules: FormRules = {
  productKey: [{ required: true, message: 'ProductKey 不能为空', trigger: 'blur' }],
  name: [{ required: true, message: '产品名称不能为空', trigger: 'blur' }],
  categoryId: [{ required: true, message: '产品分类不能为空', trigger: 'change' }],
  deviceType: [{ required: true, message: '设备类型不能为空', trigger: 'change' }],
  netType: [{ required: true, message: '联网方式不能为空', trigger: 'change' }],
  protocolType: [{ required: true, message: '接入网关协议不能为空', trigger: 'change' }],
  dataFormat: [{ required: true, message: '数据格式不能为空', trigger: 'change' }],
  validateType: [{ required: true, message: '数据校验级别不能为空', trigger: 'change' }],
}

export const productForm: CrudFormDescriptor<ProductVO> = {
  api: ProductApi,
  labelWidth: '110px',
  initial: () => ({
    id: undefined,
    name: '',
    productKey: generateRandomStr(PRODUCT_KEY_LENGTH),
    categoryId: undefined,
    icon: undefined,
    picUrl: undefined,
    description: undefined,
    deviceType: undefined,
    netType: undefined,
    protocolType: undefined,
    dataFormat: 0,
    validateType: 0,
  }),
  fields: [],
  rules: productRules,
}

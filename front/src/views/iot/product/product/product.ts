// The product list.

import { ProductApi, ProductStatusEnum } from '@/api/iot/product/product'
import type { ProductVO } from '@/api/iot/product/product'
import type { CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

export const isPublished = (product: ProductVO | undefined) => Number(product?.status) === ProductStatusEnum.PUBLISHED

export const productList: CrudListDescriptor<ProductVO> = {
  name: '物联网产品',
  api: ProductApi,
  permission: 'iot:product',
  filters: [
    { field: 'name', label: '产品名称', kind: 'input', placeholder: '请输入产品名称' },
    { field: 'productKey', label: 'ProductKey', kind: 'input', placeholder: '请输入产品标识' },
  ],
  columns: [
    { field: 'id', label: 'ID' },
    { field: 'productKey', label: 'ProductKey', minWidth: 160 },
    { field: 'categoryName', label: '品类' },
    { field: 'deviceType', label: '设备类型', kind: 'dict', dictType: DICT_TYPE.IOT_PRODUCT_DEVICE_TYPE },
    { field: 'icon', label: '产品图标' },
    { field: 'picUrl', label: '产品图片' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  exportable: true,
  actions: { deleteDisabled: (row: ProductVO) => isPublished(row) },
}

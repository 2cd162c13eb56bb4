import { SupplierApi } from '@/api/erp/purchase/supplier'

import { partnerForm, partnerList } from '../../components/partner'

const texts = { api: SupplierApi, name: 'ERP 供应商', permission: 'erp:supplier', nameRule: '名称不能为空' }

export const supplierList = partnerList(texts)
export const supplierForm = partnerForm(texts)

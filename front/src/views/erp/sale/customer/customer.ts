import { CustomerApi } from '@/api/erp/sale/customer'

import { partnerForm, partnerList } from '../../components/partner'

const texts = { api: CustomerApi, name: '客户', permission: 'erp:customer', nameRule: '客户名称不能为空' }

export const customerList = partnerList(texts)
export const customerForm = partnerForm(texts)

// Suppliers and customers: the same list and form with their own endpoints and texts.

import type { CrudApi } from '@/api/crud'
import type { ErpPartnerVO } from '@/api/erp/partner'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

type Partner = ErpPartnerVO

interface PartnerTexts {
  api: CrudApi<Partner>
  /** Export name, e.g. "ERP 供应商". */
  name: string
  permission: string
  /** Message of the required name. */
  nameRule: string
}

export function partnerList({ api, name, permission }: PartnerTexts): CrudListDescriptor<Partner> {
  return {
    name,
    api,
    permission,
    filters: [
      { field: 'name', label: '名称', kind: 'input', placeholder: '请输入名称' },
      { field: 'mobile', label: '手机号码', kind: 'input', placeholder: '请输入手机号码' },
      { field: 'telephone', label: '联系电话', kind: 'input', placeholder: '请输入联系电话' },
    ],
    columns: [
      { field: 'name', label: '名称' },
      { field: 'contact', label: '联系人' },
      { field: 'mobile', label: '手机号码' },
      { field: 'telephone', label: '联系电话' },
      { field: 'email', label: '电子邮箱' },
      { field: 'remark', label: '备注' },
      { field: 'sort', label: '排序' },
      { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    ],
    exportable: true,
  }
}

export function partnerForm({ api, nameRule }: PartnerTexts): CrudFormDescriptor<Partner> {
  return {
    api,
    labelWidth: '100px',
    width: '800',
    initial: () => ({ id: undefined, name: '', status: EnableStatus.ENABLE, sort: undefined }),
    fields: [
      { field: 'name', label: '名称', kind: 'input', placeholder: '请输入名称' },
      { field: 'contact', label: '联系人', kind: 'input', placeholder: '请输入联系人' },
      { field: 'mobile', label: '手机号码', kind: 'input', placeholder: '请输入手机号码' },
      { field: 'telephone', label: '联系电话', kind: 'input', placeholder: '请输入联系电话' },
      { field: 'email', label: '电子邮箱', kind: 'input', placeholder: '请输入电子邮箱' },
      { field: 'fax', label: '传真', kind: 'input', placeholder: '请输入传真' },
      { field: 'status', label: '开启状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
      { field: 'sort', label: '排序', kind: 'number', placeholder: '请输入排序', props: { precision: 0 } },
      { field: 'taxNo', label: '纳税人识别号', kind: 'input', placeholder: '请输入纳税人识别号' },
      { field: 'taxPercent', label: '税率(%)', kind: 'number', placeholder: '请输入税率', props: { min: 0, precision: 2 } },
      { field: 'bankName', label: '开户行', kind: 'input', placeholder: '请输入开户行' },
      { field: 'bankAccount', label: '开户账号', kind: 'input', placeholder: '请输入开户账号' },
      { field: 'bankAddress', label: '开户地址', kind: 'input', placeholder: '请输入开户地址' },
      { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入备注' },
    ],
    rules: {
      name: [{ required: true, message: nameRule, trigger: 'blur' }],
      status: [{ required: true, message: '开启状态不能为空', trigger: 'blur' }],
      sort: [{ required: true, message: '排序不能为空', trigger: 'blur' }],
    },
  }
}

// The decoration page list and its form.

import { DiyPageApi } from '@/api/mall/promotion/diy/page'
import type { DiyPageVO } from '@/api/mall/promotion/diy/page'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'

export const diyPageList: CrudListDescriptor<DiyPageVO> = {
  name: '装修页面',
  api: DiyPageApi,
  permission: 'promotion:diy-page',
  filters: [
    { field: 'name', label: '页面名称', kind: 'input', placeholder: '请输入页面名称' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'previewPicUrls', label: '预览图' },
    { field: 'name', label: '页面名称' },
    { field: 'remark', label: '备注' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  // 装修 comes before 编辑: the page draws that link itself.
  actions: { edit: false },
}

export const diyPageForm: CrudFormDescriptor<DiyPageVO> = {
  api: DiyPageApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, name: '', remark: '', previewPicUrls: [] }),
  fields: [
    { field: 'name', label: '页面名称', kind: 'input', placeholder: '请输入页面名称' },
    { field: 'remark', label: '备注', kind: 'input', placeholder: '请输入备注' },
    { field: 'previewPicUrls', label: '预览图', kind: 'input' },
  ],
  rules: { name: [{ required: true, message: '页面名称不能为空', trigger: 'blur' }] },
}

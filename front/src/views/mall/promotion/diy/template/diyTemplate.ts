// The decoration template list and its form.

import { DiyTemplateApi } from '@/api/mall/promotion/diy/template'
import type { DiyTemplateVO } from '@/api/mall/promotion/diy/template'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { DICT_TYPE } from '@/utils/dict'

export const diyTemplateList: CrudListDescriptor<DiyTemplateVO> = {
  name: '装修模板',
  api: DiyTemplateApi,
  permission: 'promotion:diy-template',
  filters: [
    { field: 'name', label: '模板名称', kind: 'input', placeholder: '请输入模板名称' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'previewPicUrls', label: '预览图' },
    { field: 'name', label: '模板名称' },
    { field: 'used', label: '是否使用', kind: 'dict', dictType: DICT_TYPE.INFRA_BOOLEAN_STRING },
    { field: 'usedTime', label: '使用时间', kind: 'date' },
    { field: 'remark', label: '备注' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  // 装修 comes first and 删除 is offered only for templates not in use: the page draws every link.
  actions: { edit: false, delete: false },
  actionsWidth: 200,
}

export const diyTemplateForm: CrudFormDescriptor<DiyTemplateVO> = {
  api: DiyTemplateApi,
  labelWidth: '100px',
  initial: () => ({ id: undefined, name: '', remark: '', previewPicUrls: [] }),
  fields: [
    { field: 'name', label: '模板名称', kind: 'input', placeholder: '请输入模板名称' },
    { field: 'remark', label: '备注', kind: 'textarea', placeholder: '请输入备注' },
    { field: 'previewPicUrls', label: '预览图', kind: 'input' },
  ],
  rules: { name: [{ required: true, message: '模板名称不能为空', trigger: 'blur' }] },
}

// The article category list and form.

import { ArticleCategoryApi } from '@/api/mall/promotion/articleCategory'
import type { ArticleCategoryVO } from '@/api/mall/promotion/articleCategory'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const articleCategoryList: CrudListDescriptor<ArticleCategoryVO> = {
  name: '文章分类',
  api: ArticleCategoryApi,
  permission: 'promotion:article-category',
  filters: [
    { field: 'name', label: '分类名称', kind: 'input', placeholder: '请输入分类名称' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '编号', minWidth: 100 },
    { field: 'name', label: '分类名称', minWidth: 240 },
    { field: 'picUrl', label: '分类图图', minWidth: 80 },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS, minWidth: 150 },
    { field: 'sort', label: '排序', minWidth: 150 },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

export const articleCategoryForm: CrudFormDescriptor<ArticleCategoryVO> = {
  api: ArticleCategoryApi,
  initial: () => ({ id: undefined, name: '', picUrl: '', status: EnableStatus.ENABLE, sort: 0 }),
  fields: [
    { field: 'name', label: '分类名称', kind: 'input', placeholder: '请输入分类名称' },
    { field: 'picUrl', label: '图标地址', kind: 'input' },
    { field: 'status', label: '状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'sort', label: '排序', kind: 'number', placeholder: '请输入排序', props: { min: 0, precision: 0, controlsPosition: 'right' } },
  ],
  rules: {
    name: [{ required: true, message: '分类名称不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '状态不能为空', trigger: 'blur' }],
    sort: [{ required: true, message: '排序不能为空', trigger: 'blur' }],
  },
}

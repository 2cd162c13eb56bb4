// The edit page's rule: a shown field must be filled.

import type { FormItemRule } from 'element-plus'

export const REQUIRED: FormItemRule[] = [{ required: true, message: '该项为必填项', trigger: 'blur' }]

/** Column settings the generator knows. */
export const JAVA_TYPES = ['Long', 'String', 'Integer', 'Double', 'BigDecimal', 'LocalDateTime', 'Boolean'] as const

export const QUERY_CONDITIONS = ['=', '!=', '>', '>=', '<', '<=', 'LIKE', 'BETWEEN'] as const

export const HTML_TYPES: Array<{ value: string; label: string }> = [
  { value: 'input', label: '文本框' },
  { value: 'textarea', label: '文本域' },
  { value: 'select', label: '下拉框' },
  { value: 'radio', label: '单选框' },
  { value: 'checkbox', label: '复选框' },
  { value: 'datetime', label: '日期控件' },
  { value: 'imageUpload', label: '图片上传' },
  { value: 'fileUpload', label: '文件上传' },
  { value: 'editor', label: '富文本控件' },
]

/** Check boxes of a column: the texts "true" and "false". */
export const FLAG_COLUMNS: Array<{ field: 'createOperation' | 'updateOperation' | 'listOperationResult' | 'listOperation'; label: string }> = [
  { field: 'createOperation', label: '插入' },
  { field: 'updateOperation', label: '编辑' },
  { field: 'listOperationResult', label: '列表' },
  { field: 'listOperation', label: '查询' },
]

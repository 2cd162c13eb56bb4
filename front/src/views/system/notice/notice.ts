// The notice list and form.

import { NoticeApi } from '@/api/system/notice'
import type { NoticeVO } from '@/api/system/notice'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'
import { richTextRequired } from '@/utils/richText'

export const noticeList: CrudListDescriptor<NoticeVO> = {
  name: '公告列表',
  api: NoticeApi,
  permission: 'system:notice',
  filters: [
    { field: 'title', label: '公告标题', kind: 'input', placeholder: '请输入公告标题' },
    { field: 'status', label: '公告状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择公告状态' },
  ],
  // The type is part of the query without a field of its own.
  fixedQuery: { type: undefined },
  columns: [
    { field: 'id', label: '公告编号' },
    { field: 'title', label: '公告标题', minWidth: 200 },
    { field: 'type', label: '公告类型', kind: 'dict', dictType: DICT_TYPE.SYSTEM_NOTICE_TYPE },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

export const noticeForm: CrudFormDescriptor<NoticeVO> = {
  api: NoticeApi,
  width: '800',
  initial: () => ({ id: undefined, title: '', type: undefined, content: '', status: EnableStatus.ENABLE, remark: '' }),
  fields: [
    { field: 'title', label: '公告标题', kind: 'input', placeholder: '请输入公告标题' },
    { field: 'content', label: '公告内容', kind: 'textarea' },
    { field: 'type', label: '公告类型', kind: 'dictSelect', dictType: DICT_TYPE.SYSTEM_NOTICE_TYPE, placeholder: '请选择公告类型' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
    { field: 'remark', label: '备注', kind: 'textarea', placeholder: '请输备注' },
  ],
  rules: {
    title: [{ required: true, message: '公告标题不能为空', trigger: 'blur' }],
    content: [richTextRequired('公告内容不能为空')],
    type: [{ required: true, message: '公告类型不能为空', trigger: 'change' }],
    status: [{ required: true, message: '状态不能为空', trigger: 'change' }],
  },
}

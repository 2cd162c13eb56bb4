// The post (job position) list and form.

import { PostApi } from '@/api/system/post'
import type { PostVO } from '@/api/system/post'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const postList: CrudListDescriptor<PostVO> = {
  name: '岗位列表',
  api: PostApi,
  permission: 'system:post',
  filters: [
    { field: 'name', label: '岗位名称', kind: 'input', placeholder: '请输入岗位名称' },
    { field: 'code', label: '岗位编码', kind: 'input', placeholder: '请输入岗位编码' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
  ],
  columns: [
    { field: 'id', label: '岗位编号' },
    { field: 'name', label: '岗位名称' },
    { field: 'code', label: '岗位编码', minWidth: 160 },
    { field: 'sort', label: '岗位顺序' },
    { field: 'remark', label: '岗位备注' },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
  exportable: true,
}

export const postForm: CrudFormDescriptor<PostVO> = {
  api: PostApi,
  width: '800',
  initial: () => ({ id: undefined, name: '', code: '', sort: undefined, status: EnableStatus.ENABLE, remark: '' }),
  fields: [
    { field: 'name', label: '岗位标题', kind: 'input', placeholder: '请输入岗位标题' },
    { field: 'code', label: '岗位编码', kind: 'input', placeholder: '请输入岗位编码' },
    { field: 'sort', label: '岗位顺序', kind: 'input', placeholder: '请输入岗位顺序' },
    { field: 'status', label: '状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择状态' },
    { field: 'remark', label: '备注', kind: 'textarea', placeholder: '请输备注' },
  ],
  rules: {
    name: [{ required: true, message: '岗位标题不能为空', trigger: 'blur' }],
    code: [{ required: true, message: '岗位编码不能为空', trigger: 'change' }],
    status: [{ required: true, message: '岗位状态不能为空', trigger: 'change' }],
  },
}

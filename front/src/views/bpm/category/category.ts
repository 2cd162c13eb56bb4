// Process categories: list and form.
import { CategoryCrud } from '@/api/bpm/category'
import type { CategoryVO } from '@/api/bpm/category'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export const categoryList: CrudListDescriptor<CategoryVO> = {
  name: '流程分类',
  api: CategoryCrud,
  permission: 'bpm:category',
  filters: [
    { field: 'name', label: '分类名', kind: 'input', placeholder: '请输入分类名' },
    { field: 'code', label: '分类标志', kind: 'input', placeholder: '请输入分类标志' },
    { field: 'status', label: '分类状态', kind: 'dictSelect', dictType: DICT_TYPE.COMMON_STATUS, placeholder: '请选择分类状态' },
    { field: 'createTime', label: '创建时间', kind: 'dateRange' },
  ],
  columns: [
    { field: 'id', label: '分类编号' },
    { field: 'name', label: '分类名' },
    { field: 'code', label: '分类标志' },
    { field: 'description', label: '分类描述' },
    { field: 'status', label: '分类状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'sort', label: '分类排序' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

export const categoryForm: CrudFormDescriptor<CategoryVO> = {
  api: CategoryCrud,
  labelWidth: '100px',
  initial: () => ({ id: undefined, name: '', code: '', description: '', status: EnableStatus.ENABLE, sort: undefined }),
  fields: [
    { field: 'name', label: '分类名', kind: 'input', placeholder: '请输入分类名' },
    { field: 'code', label: '分类标志', kind: 'input', placeholder: '请输入分类标志' },
    { field: 'description', label: '分类描述', kind: 'textarea', placeholder: '请输入分类描述' },
    { field: 'status', label: '分类状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
    { field: 'sort', label: '分类排序', kind: 'number', placeholder: '请输入分类排序', width: '100%', props: { min: 0, precision: 0 } },
  ],
  rules: {
    name: [{ required: true, message: '分类名不能为空', trigger: 'blur' }],
    code: [{ required: true, message: '分类标志不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '分类状态不能为空', trigger: 'blur' }],
    sort: [{ required: true, message: '分类排序不能为空', trigger: 'blur' }],
  },
}

// The category tree (two levels) and its form.

import { reactive } from 'vue'

import { CategoryApi, getCategoryList } from '@/api/mall/product/category'
import type { CategoryVO } from '@/api/mall/product/category'
import type { CrudFormDescriptor, CrudListDescriptor, FieldOption } from '@/components/CrudList/types'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

/** The parent choice of a top-level category. */
export const TOP_LEVEL: FieldOption = { label: '顶级分类', value: 0 }

export const categoryList: CrudListDescriptor<CategoryVO> = {
  name: '商品分类',
  api: CategoryApi,
  permission: 'product:category',
  tree: {},
  filters: [{ field: 'name', label: '分类名称', kind: 'input', placeholder: '请输入分类名称' }],
  columns: [
    { field: 'name', label: '名称', minWidth: 200 },
    { field: 'picUrl', label: '分类图标', minWidth: 100 },
    { field: 'sort', label: '排序', minWidth: 100 },
    { field: 'status', label: '状态', kind: 'dict', dictType: DICT_TYPE.COMMON_STATUS, minWidth: 100 },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

/** Only two levels exist: a category's parent is a top-level one. */
const parents = reactive<{ options: FieldOption[] }>({ options: [TOP_LEVEL] })

/** Reads the top-level categories for the parent select. */
export async function loadParentOptions(): Promise<void> {
  const tops = await getCategoryList({ parentId: 0 })
  parents.options = [TOP_LEVEL, ...tops.map((c) => ({ label: c.name, value: Number(c.id) }))]
}

export const categoryForm: CrudFormDescriptor<CategoryVO> = {
  api: CategoryApi,
  labelWidth: '120px',
  initial: () => ({ id: undefined, parentId: 0, name: '', picUrl: '', sort: 0, status: EnableStatus.ENABLE }),
  fields: [
    { field: 'parentId', label: '上级分类', kind: 'select', placeholder: '请选择上级分类', options: () => parents.options, clearable: false },
    { field: 'name', label: '分类名称', kind: 'input', placeholder: '请输入分类名称' },
    { field: 'picUrl', label: '移动端分类图', kind: 'input' },
    { field: 'sort', label: '分类排序', kind: 'number', placeholder: '请输入分类排序', props: { min: 0, precision: 0, controlsPosition: 'right' } },
    { field: 'status', label: '开启状态', kind: 'dictRadio', dictType: DICT_TYPE.COMMON_STATUS },
  ],
  rules: {
    parentId: [{ required: true, message: '请选择上级分类', trigger: 'blur' }],
    name: [{ required: true, message: '分类名称不能为空', trigger: 'blur' }],
    picUrl: [{ required: true, message: '分类图片不能为空', trigger: 'blur' }],
    sort: [{ required: true, message: '分类排序不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '开启状态不能为空', trigger: 'blur' }],
  },
}

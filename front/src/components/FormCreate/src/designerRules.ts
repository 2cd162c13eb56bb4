// What the form designer offers for the console's own form components: the uploads and the rich
// text in its main menu, the selects in the menu "系统字段". Each entry says how a new field
// starts and which properties the designer lets people set.
import type { DragRule } from '@form-create/designer'
import type { Rule } from '@form-create/element-ui'

import { DICT_TYPE } from '@/utils/dict'

export const SYSTEM_MENU = { name: 'system', title: '系统字段', list: [] }

/** The designer's own upload and rich-text entries, which the console's versions replace. */
export const REPLACED_DESIGNER_ITEMS = ['upload', 'fcEditor']

/**
 * The designer's configuration on console pages (its `config` prop). Its AI assistant is off: it
 * would send the form being designed to the library maker's outside service.
 */
export const designerConfig = { hiddenItem: REPLACED_DESIGNER_ITEMS, showAi: false }

let fieldCount = 0
/** A field name that no other field of the form has. */
function newField(): string {
  fieldCount += 1
  return `F${Date.now().toString(36)}${fieldCount.toString(36)}`
}

type PropsRule = Record<string, unknown> & { type: string; field: string; title: string }

function input(field: string, title: string, extra: Record<string, unknown> = {}): PropsRule {
  return { type: 'input', field, title, ...extra }
}

function switchOf(field: string, title: string, value = false): PropsRule {
  return { type: 'switch', field, title, value }
}

function numberOf(field: string, title: string, value: number): PropsRule {
  return { type: 'inputNumber', field, title, value, props: { min: 0 } }
}

function choices(values: readonly string[]) {
  return values.map((value) => ({ label: value, value }))
}

const IMAGE_TYPES = ['image/jpeg', 'image/png', 'image/gif']
const FILE_TYPES = ['doc', 'xls', 'ppt', 'txt', 'pdf']

interface ComponentEntry {
  name: string
  label: string
  icon: string
  menu: string
  validate: string[]
  props: () => PropsRule[]
  /** Props a new field starts with. */
  initial?: Record<string, unknown>
}

function dragRule(entry: ComponentEntry): DragRule {
  return {
    name: entry.name,
    label: entry.label,
    icon: entry.icon,
    menu: entry.menu,
    input: true,
    languageKey: [],
    validate: entry.validate,
    event: ['change'],
    rule: () =>
      ({
        type: entry.name,
        field: newField(),
        title: entry.label,
        info: '',
        $required: false,
        props: { ...entry.initial },
      }) as Rule,
    props: () => entry.props() as unknown as Rule[],
  }
}

const imageLook = (): PropsRule[] => [
  switchOf('drag', '拖拽上传', true),
  numberOf('fileSize', '大小限制(MB)', 5),
  { type: 'checkbox', field: 'fileType', title: '图片类型', value: IMAGE_TYPES, options: choices(IMAGE_TYPES) },
  input('height', '组件高度', { value: '150px' }),
  input('width', '组件宽度', { value: '150px' }),
  input('borderradius', '组件边框圆角', { value: '8px' }),
]

const CONSOLE_ENTRIES: readonly ComponentEntry[] = [
  {
    name: 'UploadFile',
    label: '文件上传',
    icon: 'icon-upload',
    menu: 'main',
    validate: ['string', 'array'],
    props: () => [
      { type: 'select', field: 'fileType', title: '文件类型', value: FILE_TYPES, options: choices(FILE_TYPES), props: { multiple: true, allowCreate: true, filterable: true } },
      switchOf('autoUpload', '自动上传', true),
      switchOf('drag', '拖拽上传'),
      switchOf('isShowTip', '显示提示', true),
      numberOf('fileSize', '大小限制(MB)', 5),
      numberOf('limit', '数量限制', 5),
      switchOf('disabled', '禁用'),
    ],
  },
  {
    name: 'UploadImg',
    label: '单图上传',
    icon: 'icon-image',
    menu: 'main',
    validate: ['string'],
    props: () => [...imageLook(), switchOf('showDelete', '显示删除按钮', true), switchOf('showBtnText', '显示按钮文字', true), switchOf('disabled', '禁用')],
  },
  {
    name: 'UploadImgs',
    label: '多图上传',
    icon: 'icon-image',
    menu: 'main',
    validate: ['array'],
    initial: { modelValue: [] },
    props: () => [...imageLook(), numberOf('limit', '数量限制', 5), switchOf('disabled', '禁用')],
  },
  {
    name: 'Editor',
    label: '富文本',
    icon: 'icon-editor',
    menu: 'main',
    validate: ['string'],
    props: () => [input('height', '高度', { value: '500px' }), switchOf('readonly', '只读')],
  },
  {
    name: 'UserSelect',
    label: '用户选择器',
    icon: 'icon-select',
    menu: SYSTEM_MENU.name,
    validate: ['string', 'number', 'array'],
    props: () => selectLook(),
  },
  {
    name: 'DeptSelect',
    label: '部门选择器',
    icon: 'icon-select',
    menu: SYSTEM_MENU.name,
    validate: ['string', 'number', 'array'],
    props: () => selectLook(),
  },
  {
    name: 'DictSelect',
    label: '字典选择器',
    icon: 'icon-select',
    menu: SYSTEM_MENU.name,
    validate: ['string', 'number', 'array'],
    props: () => [
      {
        type: 'select',
        field: 'dictType',
        title: '字典类型',
        options: choices(Object.values(DICT_TYPE)),
        props: { filterable: true, allowCreate: true },
      },
      {
        type: 'select',
        field: 'valueType',
        title: '字典值类型',
        value: 'str',
        options: [
          { label: '数字', value: 'int' },
          { label: '字符串', value: 'str' },
          { label: '布尔值', value: 'bool' },
        ],
      },
      ...selectLook(),
    ],
  },
  {
    name: 'ApiSelect',
    label: '接口选择器',
    icon: 'icon-select',
    menu: SYSTEM_MENU.name,
    validate: ['string', 'number', 'array'],
    props: () => [
      ...selectLook(),
      { type: 'select', field: 'method', title: '请求类型', value: 'GET', options: choices(['GET', 'POST']) },
      input('url', '请求地址', { props: { placeholder: '/system/user/simple-list' }, info: '服务器上的相对路径' }),
      input('data', '请求参数', { props: { type: 'textarea', placeholder: '{"type": 1}' }, info: 'POST 请求的 JSON 参数' }),
      input('labelField', '标签属性', { value: 'label', info: '字段名，或 ${字段名} 形式的模板，如 ${nickname}-${id}' }),
      input('valueField', '值属性', { value: 'value', info: '字段名，或 ${字段名} 形式的模板' }),
      input('parseFunc', '选项解析函数', {
        props: { type: 'textarea' },
        info: '出于安全考虑不会执行：选项按标签属性与值属性生成',
      }),
      switchOf('remote', '远程搜索'),
      input('remoteField', '远程搜索请求字段', { value: 'label' }),
    ],
  },
]

function selectLook(): PropsRule[] {
  return [
    {
      type: 'select',
      field: 'selectType',
      title: '选择器类型',
      value: 'select',
      options: [
        { label: '下拉框', value: 'select' },
        { label: '单选框', value: 'radio' },
        { label: '多选框', value: 'checkbox' },
      ],
    },
    switchOf('multiple', '是否多选'),
    switchOf('clearable', '是否可以清空', true),
    input('placeholder', '占位符'),
  ]
}

export const consoleDragRules: readonly DragRule[] = CONSOLE_ENTRIES.map(dragRule)

// One factory for the console's interface selects (users, departments, any server list).
import {
  ElCheckbox,
  ElCheckboxGroup,
  ElOption,
  ElRadio,
  ElRadioGroup,
  ElSelect,
} from 'element-plus'
import 'element-plus/theme-chalk/el-checkbox.css'
import 'element-plus/theme-chalk/el-checkbox-group.css'
import 'element-plus/theme-chalk/el-option.css'
import 'element-plus/theme-chalk/el-radio.css'
import 'element-plus/theme-chalk/el-radio-group.css'
import 'element-plus/theme-chalk/el-select.css'
import type { PropType } from 'vue'
import { defineComponent, h, onMounted, ref } from 'vue'

import request from '@/config/axios'

import type { SelectOption } from './apiSelectOptions'
import { isServerPath, optionsOf, parseBody, PLACEHOLDER_OPTIONS } from './apiSelectOptions'

export type SelectType = 'select' | 'radio' | 'checkbox'

export interface ApiSelectDefaults {
  name: string
  labelField?: string
  valueField?: string
  url?: string
  method?: 'GET' | 'POST'
}

const warnedParseFuncs = new Set<string>()

function noteIgnoredParseFunc(name: string, parseFunc: string): void {
  if (!parseFunc.trim() || warnedParseFuncs.has(parseFunc)) return
  warnedParseFuncs.add(parseFunc)
  console.warn(`[${name}] 选项解析函数不会被执行，选项按标签与值属性生成`)
}

export function useApiSelect(defaults: ApiSelectDefaults) {
  return defineComponent({
    name: defaults.name,
    inheritAttrs: false,
    props: {
      labelField: { type: String, default: defaults.labelField ?? 'label' },
      valueField: { type: String, default: defaults.valueField ?? 'value' },
      url: { type: String, default: defaults.url ?? '' },
      method: { type: String as PropType<'GET' | 'POST'>, default: defaults.method ?? 'GET' },
      /** Kept so stored forms keep it; never run (see apiSelectOptions). */
      parseFunc: { type: String, default: '' },
      /** JSON text of the POST body. */
      data: { type: String, default: '' },
      selectType: { type: String as PropType<SelectType>, default: 'select' },
      multiple: { type: Boolean, default: false },
      remote: { type: Boolean, default: false },
      remoteField: { type: String, default: 'label' },
    },
    setup(props, { attrs }) {
      const options = ref<SelectOption[]>([])
      const loading = ref(false)
      const failure = ref('')

      async function load(query?: string): Promise<void> {
        noteIgnoredParseFunc(defaults.name, props.parseFunc)
        if (!props.url) return
        if (!isServerPath(props.url)) {
          failure.value = `接口地址必须是服务器上的相对路径：${props.url}`
          console.error(`[${defaults.name}] ${failure.value}`)
          return
        }
        const search = props.remote && query !== undefined ? { [props.remoteField]: query } : {}
        loading.value = true
        try {
          let reply: unknown
          if (props.method === 'POST') {
            const parsed = parseBody(props.data)
            if ('error' in parsed) {
              failure.value = parsed.error
              console.error(`[${defaults.name}] ${parsed.error}`)
              return
            }
            reply = await request.post({ url: props.url, data: { ...parsed.body, ...search } })
          } else {
            reply = await request.get({ url: props.url, params: search })
          }
          options.value = optionsOf(reply, props.labelField, props.valueField)
          failure.value = ''
        } catch (error) {
          // The HTTP client has shown the reason; the field keeps its previous options.
          failure.value = error instanceof Error ? error.message : String(error)
          console.error(`[${defaults.name}] 选项加载失败:`, failure.value)
        } finally {
          loading.value = false
        }
      }

      onMounted(() => void load())

      const optionKey = (option: SelectOption) => String(option.value)

      return () => {
        const failed = failure.value ? { 'data-error': failure.value } : {}
        if (props.selectType === 'radio') {
          const shown = options.value.length > 0 ? options.value : PLACEHOLDER_OPTIONS
          return h(ElRadioGroup, { ...attrs, ...failed }, () =>
            shown.map((option) =>
              h(ElRadio, { key: optionKey(option), value: option.value as string | number | boolean }, () => option.label),
            ),
          )
        }
        if (props.selectType === 'checkbox') {
          const shown = options.value.length > 0 ? options.value : PLACEHOLDER_OPTIONS
          return h(ElCheckboxGroup, { ...attrs, ...failed }, () =>
            shown.map((option) =>
              h(ElCheckbox, { key: optionKey(option), value: option.value as string | number | boolean }, () => option.label),
            ),
          )
        }
        const remoteProps = props.remote
          ? { filterable: true, remote: true, remoteMethod: (query: string) => void load(query) }
          : {}
        return h(
          ElSelect,
          { clearable: true, ...attrs, ...failed, multiple: props.multiple, loading: loading.value, ...remoteProps },
          () =>
            options.value.map((option) =>
              h(ElOption, { key: optionKey(option), label: option.label, value: option.value as string | number | boolean }),
            ),
        )
      }
    },
  })
}

export const UserSelect = useApiSelect({
  name: 'UserSelect',
  labelField: 'nickname',
  valueField: 'id',
  url: '/system/user/simple-list',
})

export const DeptSelect = useApiSelect({
  name: 'DeptSelect',
  labelField: 'name',
  valueField: 'id',
  url: '/system/dept/simple-list',
})

export const ApiSelect = useApiSelect({ name: 'ApiSelect' })

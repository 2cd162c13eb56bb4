// Stand-ins that pages use in place of form-create's form and designer: they set form-create up
// on first use and then render the real component with the same attributes and slots.
import { ElEmpty, vLoading } from 'element-plus'
import 'element-plus/theme-chalk/el-empty.css'
import 'element-plus/theme-chalk/el-loading.css'
import type { ComponentPublicInstance } from 'vue'
import { defineComponent, getCurrentInstance, h, ref, resolveComponent, withDirectives } from 'vue'

import { setupFormCreate } from './setupFormCreate'

function lazyGlobal(registeredName: string, displayName: string) {
  return defineComponent({
    name: displayName,
    inheritAttrs: false,
    setup(_, { attrs, slots, expose }) {
      const instance = getCurrentInstance()
      if (!instance) throw new Error(`${displayName} must be created inside a component`)
      const ready = ref(false)
      const failure = ref('')
      const inner = ref<ComponentPublicInstance>()

      setupFormCreate(instance.appContext.app).then(
        () => {
          ready.value = true
        },
        (error: unknown) => {
          failure.value = error instanceof Error ? error.message : String(error)
          console.error('[表单] form-create 加载失败:', error)
        },
      )

      /** The real component (form-create or the designer) once it has rendered. */
      expose({ getInstance: () => inner.value })

      return () => {
        if (failure.value) return h(ElEmpty, { description: `表单组件加载失败：${failure.value}` })
        if (!ready.value) return withDirectives(h('div', { style: { minHeight: '120px' } }), [[vLoading, true]])
        return h(resolveComponent(registeredName), { ...attrs, ref: inner }, slots)
      }
    },
  })
}

export const FormCreate = lazyGlobal('FormCreate', 'LazyFormCreate')
export const FcDesigner = lazyGlobal('FcDesigner', 'LazyFcDesigner')

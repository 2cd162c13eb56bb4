import Form from './Form.vue'

export { Form }
export type { FormExpose } from './Form.vue'
export type { ComponentName, ComponentOption, ComponentProps, FormItemSchema, FormProps, FormSetPropsType } from './types'
export { initModel, placeholderProps } from './helper'

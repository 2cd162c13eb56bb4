export { FcDesigner, FormCreate } from './src/lazyFormCreate'
export { setupFormCreate } from './src/setupFormCreate'
export { ApiSelect, DeptSelect, useApiSelect, UserSelect } from './src/apiSelectFactory'
export {
  fillTemplate,
  isServerPath,
  optionsOf,
  parseBody,
  PLACEHOLDER_OPTIONS,
  replyElements,
} from './src/apiSelectOptions'
export type { SelectOption } from './src/apiSelectOptions'
export { designerConfig, REPLACED_DESIGNER_ITEMS, SYSTEM_MENU } from './src/designerRules'
export { useFormCreateDesigner } from './src/useFormCreateDesigner'

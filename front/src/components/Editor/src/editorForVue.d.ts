// The Vue bindings of wangEditor ship declarations that their package's export map does not
// point at; these are the parts this widget uses.
declare module '@wangeditor/editor-for-vue' {
  import type { IDomEditor, IEditorConfig, IToolbarConfig } from '@wangeditor/editor'
  import type { DefineComponent } from 'vue'

  export const Editor: DefineComponent<{
    mode?: string
    defaultConfig?: Partial<IEditorConfig>
    modelValue?: string
    onOnCreated?: (editor: IDomEditor) => void
    onOnChange?: (editor: IDomEditor) => void
    'onUpdate:modelValue'?: (html: string) => void
  }>
  export const Toolbar: DefineComponent<{
    editor?: IDomEditor
    mode?: string
    defaultConfig?: Partial<IToolbarConfig>
  }>
}

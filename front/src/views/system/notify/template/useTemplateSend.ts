// The test dialogs of the in-site, SMS and mail templates: load the template, ask for each of its
// parameters (each required with its own message), post the form and report the new log's id.

import type { FormInstance, FormItemRule, FormRules } from 'element-plus'
import type { Ref } from 'vue'
import { ref } from 'vue'

import type { Id } from '@/api/crud'
import { useMessage } from '@/hooks/web/useMessage'

/** What every test form carries: the template's code and a value per parameter. */
export interface TemplateSendForm {
  templateCode: string
  templateParams: Record<string, unknown>
  content: string
  params: string[]
}

/** The template as its get call returns it. */
export interface SendableTemplate {
  code: string
  content: string
  params?: string[] | null
}

/** The label, placeholder and rule message of a parameter field. */
export const paramLabel = (name: string) => `参数 {${name}}`
export const paramPlaceholder = (name: string) => `请输入 ${name} 参数`
export const paramMessage = (name: string) => `参数 ${name} 不能为空`

/** The rules of the parameters, keyed as the form items' props "templateParams.<name>". */
export function paramRules(params: readonly string[]): FormRules {
  return Object.fromEntries(
    params.map((name): [string, FormItemRule[]] => [`templateParams.${name}`, [{ required: true, message: paramMessage(name), trigger: 'change' }]]),
  )
}

export const SEND_SUCCESS = '提交发送成功！发送结果，见发送日志编号：'

export interface TemplateSendOptions<Form extends TemplateSendForm> {
  /** The fresh form: receiver fields at their first values. */
  initial: () => Form
  /** Rules of the receiver fields. */
  receiverRules: FormRules
  getTemplate: (id: Id) => Promise<SendableTemplate>
  send: (form: Form) => Promise<number | string | null | undefined>
}

export function useTemplateSend<Form extends TemplateSendForm>(options: TemplateSendOptions<Form>) {
  const message = useMessage()
  const dialogVisible = ref(false)
  const formLoading = ref(false)
  const formData = ref(options.initial()) as Ref<Form>
  const formRules = ref<FormRules>({ ...options.receiverRules })
  const formRef = ref<FormInstance>()

  async function open(id: Id): Promise<void> {
    dialogVisible.value = true
    formData.value = options.initial()
    formRules.value = { ...options.receiverRules }
    formRef.value?.clearValidate()
    formLoading.value = true
    try {
      const template = await options.getTemplate(id)
      const params = template.params ?? []
      formData.value.content = template.content
      formData.value.templateCode = template.code
      formData.value.params = [...params]
      formData.value.templateParams = Object.fromEntries(params.map((name) => [name, '']))
      formRules.value = { ...options.receiverRules, ...paramRules(params) }
    } catch (error) {
      // Without the template there is nothing to send.
      dialogVisible.value = false
      throw error
    } finally {
      formLoading.value = false
    }
  }

  /** Validates and sends; the dialog closes only on a reply that names the log. */
  async function submitForm(): Promise<void> {
    if (!formRef.value) return
    const valid = await formRef.value.validate().catch(() => false)
    if (!valid) return
    formLoading.value = true
    try {
      const logId = await options.send(formData.value)
      if (logId !== undefined && logId !== null && logId !== '') {
        message.success(`${SEND_SUCCESS}${String(logId)}`)
        dialogVisible.value = false
      } else {
        message.error('发送失败：服务器没有返回发送日志编号')
      }
    } catch (error) {
      // The HTTP client has shown the server's message; the dialog stays open with the input.
      console.warn('[测试发送] 未完成:', error instanceof Error ? error.message : error)
    } finally {
      formLoading.value = false
    }
  }

  return { dialogVisible, formLoading, formData, formRules, formRef, open, submitForm }
}

// Asking for an SMS code: the tenant is resolved first, and only a code the server sent starts the
// wait before the next one.
import { ref } from 'vue'

import { t } from '@/hooks/web/useI18n'
import { ElMessage } from '@/plugins/elementFeedback'

import { resolveTenant } from './signInFlow'
import { useSmsCountdown } from './smsCountdown'

/** `request` sends the code; `logTag` names the form in the console's error line. */
export function useSmsCodeRequest(tenantName: () => string, request: () => Promise<unknown>, logTag: string) {
  const sending = ref(false)
  const { secondsLeft, start } = useSmsCountdown()

  async function send(): Promise<void> {
    sending.value = true
    try {
      if (!(await resolveTenant(tenantName()))) return
      await request()
      ElMessage.success(t('login.SmsSendMsg'))
      start()
    } catch (error) {
      console.error(`[${logTag}] 发送短信验证码失败:`, error)
    } finally {
      sending.value = false
    }
  }

  return { sending, secondsLeft, send }
}

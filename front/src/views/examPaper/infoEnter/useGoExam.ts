// "开始考试" on both entry pages: no program outside the whitelist may run, the proctor's
// password when the paper asks for one, the agent's environment check, then the exam page.

import axios from 'axios'
import { ref } from 'vue'
import type { Ref } from 'vue'
import { useRouter } from 'vue-router'

import { checkRunningPrograms } from '@/api/exam/whitelist'
import { ServerReplyError, config } from '@/config/axios'
import { ElMessage, ElMessageBox } from '@/plugins/elementFeedback'
import { useExamStore } from '@/store/modules/exam'
import { ALL_PASS } from '@/views/examPaper/paperText'

import { ENTRY_TEXT, EXAM_PAGE_PATH } from './entryTexts'
import { runEnvironmentCheck } from './environmentCheck'
import { askExamPassword } from './examPasswordPrompt'

/** The exam server's HTTP client reports its own failures; others are ours to show. */
function reportedByHttpClient(error: unknown): boolean {
  if (error instanceof ServerReplyError) return true
  return axios.isAxiosError(error) && error.config?.baseURL === config.base_url
}

function reportFailure(error: unknown): void {
  console.error('[考试] 考前检查失败:', error)
  if (reportedByHttpClient(error)) return
  const detail = axios.isAxiosError(error)
    ? ENTRY_TEXT.localServiceDown
    : error instanceof Error
      ? error.message
      : String(error)
  ElMessage.error(`${ENTRY_TEXT.checkFailed}${detail}`)
}

async function showMissingPrograms(html: string): Promise<void> {
  try {
    await ElMessageBox.confirm(html, ENTRY_TEXT.environmentTitle, {
      dangerouslyUseHTMLString: true,
      confirmButtonText: ENTRY_TEXT.confirm,
      cancelButtonText: ENTRY_TEXT.cancel,
      closeOnClickModal: false,
      type: 'warning',
    })
  } catch {
    // "取消" only closes the box, as "确定" does.
  }
}

export function useGoExam(inputCode: Ref<string>) {
  const router = useRouter()
  const starting = ref(false)

  async function goExam(): Promise<void> {
    if (starting.value) return
    starting.value = true
    try {
      const { clear } = await checkRunningPrograms()
      if (!clear) return
      if (!(await askExamPassword(useExamStore().buttonEnable, inputCode))) return
      const verdict = await runEnvironmentCheck()
      if (verdict !== ALL_PASS) {
        await showMissingPrograms(verdict)
        return
      }
      await router.push(EXAM_PAGE_PATH)
    } catch (error) {
      reportFailure(error)
    } finally {
      starting.value = false
    }
  }

  return { goExam, starting }
}

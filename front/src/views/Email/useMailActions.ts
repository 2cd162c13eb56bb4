// The actions of the writing page. A mail is recorded field by field; when one record fails the
// action stops, the form keeps its text and the student can retry the whole action.

import { ref } from 'vue'
import type { Ref } from 'vue'

import { ElMessage } from '@/plugins/elementFeedback'

import type { EmailAnswer } from './answerKeys'
import { recordInOrder, updateEmailSetting } from './answerRecorder'
import { createExamAttachment } from './attachments'
import { EXAM_SAMPLE_MAIL } from './mailAccounts'
import {
  draftAnswers,
  draftWarning,
  emptyMailForm,
  hasTypedText,
  scheduleAnswers,
  sendAnswers,
  sendWarning,
} from './mailForm'
import type { MailAttachment, MailForm } from './mailForm'
import { showRecordFailure } from './recordFeedback'

export type MailAction = 'send' | 'schedule' | 'draft'

interface ActionRules {
  label: string
  warning: (form: MailForm) => string | null
  answers: (form: MailForm) => EmailAnswer[]
  success: string
  failurePrefix: string
}

const ACTIONS: Readonly<Record<MailAction, ActionRules>> = {
  send: {
    label: '发送邮件',
    warning: sendWarning,
    answers: sendAnswers,
    success: '邮件发送成功！',
    failurePrefix: '邮件发送失败：',
  },
  schedule: {
    label: '定时发送',
    warning: sendWarning,
    answers: scheduleAnswers,
    success: '邮件已设置为定时发送！',
    failurePrefix: '定时发送设置失败：',
  },
  draft: {
    label: '存草稿',
    warning: draftWarning,
    answers: draftAnswers,
    success: '草稿已保存！',
    failurePrefix: '草稿保存失败：',
  },
}

export const MAIL_ACTION_TEXTS = {
  closed: '已取消邮件编辑',
  filled: '已填充考试要求的邮件内容！',
  sampleAttached: '已自动添加讲座邀请附件',
} as const

export interface ActionFailure {
  action: MailAction
  text: string
}

/** Records an answer without holding up the page; a failed record is still shown. */
export function recordInBackground(actionLabel: string, answer: EmailAnswer): void {
  updateEmailSetting(actionLabel, answer).catch((error: unknown) => {
    showRecordFailure(error)
  })
}

export function useMailActions(form: Ref<MailForm>) {
  const running = ref<MailAction | null>(null)
  const failure = ref<ActionFailure | null>(null)

  function clearForm(): void {
    form.value = emptyMailForm()
    failure.value = null
  }

  /** Checks, records and confirms one action; true when the mail was recorded whole. */
  async function run(action: MailAction): Promise<boolean> {
    if (running.value !== null) return false
    const rules = ACTIONS[action]
    const warning = rules.warning(form.value)
    if (warning !== null) {
      ElMessage.warning(warning)
      return false
    }
    running.value = action
    try {
      const outcome = await recordInOrder(rules.label, rules.answers(form.value))
      if (!outcome.ok) {
        failure.value = { action, text: showRecordFailure(outcome.error, rules.failurePrefix) }
        return false
      }
      ElMessage.success(rules.success)
      clearForm()
      return true
    } finally {
      running.value = null
    }
  }

  /** Runs the failed action again from its first field, with what the form holds now. */
  function retry(): Promise<boolean> {
    const failed = failure.value
    return failed === null ? Promise.resolve(false) : run(failed.action)
  }

  function close(): void {
    if (hasTypedText(form.value)) ElMessage.info(MAIL_ACTION_TEXTS.closed)
    clearForm()
  }

  function addAttachments(attachments: readonly MailAttachment[]): void {
    form.value.attachments.push(...attachments)
  }

  function fillExamContent(): void {
    Object.assign(form.value, {
      recipient: EXAM_SAMPLE_MAIL.recipient,
      cc: EXAM_SAMPLE_MAIL.cc,
      bcc: EXAM_SAMPLE_MAIL.bcc,
      subject: EXAM_SAMPLE_MAIL.subject,
      content: EXAM_SAMPLE_MAIL.content,
      showCc: true,
      showBcc: true,
    })
    addAttachments([createExamAttachment()])
    ElMessage.info(MAIL_ACTION_TEXTS.sampleAttached)
    ElMessage.success(MAIL_ACTION_TEXTS.filled)
    recordInBackground('快速填充考试内容', {
      category: 'write',
      key: 'auto_fill',
      value: 'exam_content',
    })
  }

  return { running, failure, run, retry, close, clearForm, addAttachments, fillExamContent }
}

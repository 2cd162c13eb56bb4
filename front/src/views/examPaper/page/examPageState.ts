// The exam page's own values, shared by the start sequence, the working surface and the
// submission. One object per page instance, created by the page and handed to its composables.
import { computed, ref } from 'vue'
import type { ComputedRef, Ref } from 'vue'

export interface ExamPageState {
  /** Materials are in place; enables "交卷", "答题", "试题文件夹", "重答" and "标准答案". */
  downloadOver: Ref<boolean>
  /** The workspace number used in every path of the page. */
  fileRandomNum: Ref<string>
  /** Clock text of the last push; the page keeps no clock of its own. */
  formattedTime: Ref<string>
  networkStatus: Ref<string>
  uploadStatus: Ref<number>
  /** The monitoring registration's reply, sent back as `startTimes`. */
  totalTime: Ref<number>
  allowSubmit: Ref<boolean>
  /** Questions answered or opened: question id → question id. */
  clickedButtons: Ref<Record<string, string>>
  usbAlertVisible: Ref<boolean>
  fileAlertVisible: Ref<boolean>
  usbAlertMsg: Ref<string>
  fileAlertMsg: Ref<string>
  /** Number of questions on the paper; `unansweredCount` is derived from it. */
  questionCount: Ref<number>
  answeredCount: ComputedRef<number>
  unansweredCount: ComputedRef<number>
}

export function createExamPageState(): ExamPageState {
  const clickedButtons = ref<Record<string, string>>({})
  const questionCount = ref(0)
  const answeredCount = computed(() => Object.keys(clickedButtons.value).length)
  return {
    downloadOver: ref(false),
    fileRandomNum: ref(localStorage.getItem('fileRandomNum') ?? ''),
    formattedTime: ref('00:00:00'),
    networkStatus: ref('强'),
    uploadStatus: ref(1),
    totalTime: ref(0),
    allowSubmit: ref(false),
    clickedButtons,
    usbAlertVisible: ref(false),
    fileAlertVisible: ref(false),
    usbAlertMsg: ref(''),
    fileAlertMsg: ref(''),
    questionCount,
    answeredCount,
    unansweredCount: computed(() => Math.max(0, questionCount.value - answeredCount.value)),
  }
}

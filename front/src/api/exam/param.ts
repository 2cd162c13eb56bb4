// A task's paper parameters as the teacher edits them, and the server's checks that decide
// whether the session steps of the task wizard may be used.

import { request } from '@/config/axios'

/** The teacher's parameters of a task: every value a text, switches "0" 是 and "1" 否. */
export interface ParamRecord {
  taskId?: string | number
  isExamPassword: string
  isSession?: string
  examPassword: string
  usb: string
  saveGrades: string
  isRepeat: string
  isAnswer: string
  isLook: string
  isConnect: string
  driver: string
  directory: string
  uploadTime: string
  isDel: string
  [field: string]: unknown
}

/** The reply of the step checks that means "allowed"; anything else is the reason why not. */
export const STEP_ALLOWED = '200'

export const ParamApi = {
  getParam: (taskId: string | number) => request.get<Partial<ParamRecord> | null>({ url: '/exam/param/getInfo', params: { taskId } }),
  updateParam: (data: ParamRecord) => request.put<unknown>({ url: '/exam/param', data }),
  /** Whether "考场设置" may be opened: "200", else the message saying why not. */
  fetch: (taskId: string | number) => request.get<string>({ url: `/exam/param/check-can-enter-step4/${taskId}` }),
  /** The same check without a message: decides whether sessions may be assigned. */
  fetchNoMes: (taskId: string | number) =>
    request.get<string>({ url: `/exam/param/check-can-enter-step4NoMsg/${taskId}` }),
}

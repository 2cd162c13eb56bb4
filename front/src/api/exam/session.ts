// The exam sessions of a task (the session module the pages reach as `SmsChannelApi`).

import { request } from '@/config/axios'

export interface SessionRecord {
  sessionId?: string | number
  taskId?: string | number
  batch?: string
  /** "YYYY-MM-DD HH:mm:ss", local time. */
  startTime?: string
  endTime?: string
  /** Minutes before the start from which students may enter (text). */
  allowEntry?: string
  /** Minutes after the start after which entry is refused (text). */
  endAllowEntry?: string
  /** Minutes after the start from which handing in is allowed (text). */
  allowSubmission?: string
  status?: string
  [field: string]: unknown
}

export const SmsChannelApi = {
  pageSessions: (params: { pageNo: number; pageSize: number; taskId: string | number; status?: string }) =>
    request.get<SessionRecord[] | null>({ url: '/exam/session/list', params }),
  addSession: (data: SessionRecord) => request.post<unknown>({ url: '/exam/session', data }),
  updateSession: (data: SessionRecord) => request.put<unknown>({ url: '/exam/session', data }),
  removeSession: (sessionId: string | number) => request.delete<unknown>({ url: `/exam/session/${sessionId}` }),
  updateSessionStatus: (data: { sessionId: string | number; status: string }) =>
    request.put<unknown>({ url: '/exam/session/updateSessionStatus', data }),
  /** The task's paper ids and those already given to the chosen sessions. */
  getPaperByTaskIdByType: (data: { taskId: string | number; rows: Array<string | number> }) =>
    request.post<{ paperId?: Array<string | number>; selectedIds?: Array<string | number> } | null>({
      url: '/exam/paper/getPaperByTaskIdByType',
      data,
    }),
  setSessions: (data: { selectedIds: Array<string | number>; rows: Array<string | number> }) =>
    request.post<unknown>({ url: '/exam/session/set', data }),
}

// The exam server's calls that start and end one attempt: the monitoring registration, the start
// of the clock (which hands out the exam WebSocket's token) and the end of the attempt.

import { request } from '@/config/axios'

export interface MonitorRequest {
  stuId: string
  paperId: string
  taskId: string
  /** This PC's IPv4 address, from the local agent. */
  ip: string
  temporaryId: string | null
}

export interface StartExamRequest {
  startTimes: string
  times: ''
  taskId: string
  delayTime: 0
  paperId: string
}

/** Registers the attempt with the monitoring; the reply is the `totalTime` sent back at the start. */
export async function createStuMonitor(body: MonitorRequest): Promise<number> {
  const reply = await request.post<unknown>({ url: '/exam/monitor/stuMonitor', data: body })
  const total = Number(reply)
  return Number.isFinite(total) ? total : 0
}

/** Starts the exam on the server; the reply is the exam WebSocket's token. */
export async function createStartExam(body: StartExamRequest): Promise<string> {
  const token = await request.post<unknown>({ url: '/tool/startExam', data: body })
  if (typeof token !== 'string' || token === '') throw new Error('开始考试未返回连接令牌')
  return token
}

/** Tells the server that the attempt is over; it closes the attempt's sockets. */
export function getStopExam(taskId: string, paperId: string): Promise<unknown> {
  return request.get({ url: '/tool/stopExam', params: { taskId, paperId } })
}

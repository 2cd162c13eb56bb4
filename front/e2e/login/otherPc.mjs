// What another PC of the exam room leaves behind: a student who started the formal exam there,
// answered a little, and (when asked) uploaded the workspace before the PC went away. Done
// through the doubles' own interfaces, the way the client on that PC would have called them.

import { mkdir, readFile, writeFile } from 'node:fs/promises'
import { dirname } from 'node:path'

import { examRoomLibrary } from '../support/examRoom.mjs'

export const FORMAL_TASK = 'T101'
export const FORMAL_PAPER = 'P201'
const SCHOOL = '星河职业学校'
const SCHOOL_ID = '1'

async function envelopeData(response, what) {
  const body = await response.json()
  if (!response.ok || (body.code !== undefined && body.code !== 0 && body.code !== 200)) {
    throw new Error(`${what}: HTTP ${response.status} ${JSON.stringify(body)}`)
  }
  return body.data
}

function serverApi(room, token) {
  const base = `${room.server.url}/admin-api`
  const headers = { 'tenant-id': SCHOOL_ID, ...(token ? { Authorization: `Bearer ${token}` } : {}) }
  return {
    async get(path) {
      return envelopeData(await fetch(`${base}${path}`, { headers }), `GET ${path}`)
    },
    async post(path, body) {
      const init = body instanceof FormData
        ? { method: 'POST', headers, body }
        : { method: 'POST', headers: { ...headers, 'Content-Type': 'application/json' }, body: JSON.stringify(body) }
      return envelopeData(await fetch(`${base}${path}`, init), `POST ${path}`)
    },
  }
}

function judgeApi(room) {
  const authorization = `Basic ${Buffer.from(`exam:${room.judgePassword}`).toString('base64')}`
  return async (path, body) => {
    const response = await fetch(`${room.judge.url}${path}`, {
      method: 'POST',
      headers: { Authorization: authorization, 'Content-Type': 'application/json' },
      body: JSON.stringify(body),
    })
    return envelopeData(response, `judge ${path}`)
  }
}

async function signIn(room, username, password) {
  const reply = await serverApi(room).post('/system/auth/login', { tenantName: SCHOOL, username, password })
  return { userId: reply.userId, api: serverApi(room, reply.accessToken) }
}

/**
 * Starts the formal exam for `username` on "another PC" and leaves it running. With `upload`,
 * that PC also answered one choice question, opened one operation question, saved an answer
 * file and uploaded the packed workspace. Resolves with what the resume should bring back.
 */
export async function leaveExamUnfinished(room, { username, password, upload }) {
  const { userId, api } = await signIn(room, username, password)
  const paper = await api.get(`/exam/qu/getPaper?paperId=${FORMAL_PAPER}`)
  const temporaryId = 'feedc0ffee123456'
  await api.post('/exam/monitor/stuMonitor', {
    stuId: userId, paperId: FORMAL_PAPER, taskId: FORMAL_TASK, ip: '10.0.0.8', temporaryId,
  })
  await api.post('/tool/startExam', { taskId: FORMAL_TASK, paperId: FORMAL_PAPER, startTimes: '2025-01-01 08:00:00' })
  const left = { userId, temporaryId, paper, opened: {}, choices: {}, answerFile: null }
  if (!upload) return left

  const { mapDrivePath } = await examRoomLibrary()
  const root = `D:\\KSWJ\\${username}\\654321`
  const choice = paper.examQuestionList.find((question) => question.subjectName === '选择题')
  const operation = paper.examQuestionList.find((question) => question.subjectName === '文件处理')
  const judge = judgeApi(room)
  const record = { filePath: root, paperId: FORMAL_PAPER, stuId: String(userId) }
  const answerId = choice.answerList[1].answerId
  await judge('/exam/auto/judgementForChoiceToJson', { ...record, questionId: choice.quId, choiceAnswerId: answerId, temporaryId })
  await judge('/exam/auto/judgementForButtonToJson', { ...record, questionId: operation.quId, choiceAnswerId: operation.quId })
  const answerFile = `${operation.subjectName}\\${operation.quNum}\\作答.txt`
  const answerPath = mapDrivePath(room.driveRoot, `${root}\\${answerFile}`)
  await mkdir(dirname(answerPath), { recursive: true })
  await writeFile(answerPath, 'answered on the other PC')

  const packed = await fetch(`${room.agent.url}/zipfiles?sourceDir=${encodeURIComponent(root)}`, { method: 'POST' })
  const archivePath = await envelopeData(packed, 'agent /zipfiles')
  const form = new FormData()
  form.append('file', new Blob([await readFile(mapDrivePath(room.driveRoot, archivePath))]), `${username}.zip`)
  form.append('stuId', String(userId))
  form.append('paperId', FORMAL_PAPER)
  form.append('temporaryId', temporaryId)
  await api.post('/infra/file/upload_stu', form)
  return {
    ...left,
    opened: { [operation.quId]: operation.quId },
    choices: { [choice.quId]: answerId },
    answerFile,
  }
}

/** Finishes whatever `username` left running, so later tests start without an unfinished exam. */
export async function finishExam(room, { username, password }) {
  const { api } = await signIn(room, username, password)
  const status = await api.get('/tool/reStartExamStatus')
  if (status === '0') return
  const [, taskId, paperId] = status.split('_')
  await api.get(`/tool/stopExam?taskId=${encodeURIComponent(taskId)}&paperId=${encodeURIComponent(paperId)}`)
}

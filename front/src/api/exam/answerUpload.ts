// The student's answer archive on its way to the exam server, and the status ping that follows
// a silent upload.

import { request } from '@/config/axios'
import type { ServerEnvelope } from '@/config/axios'
import { getTemporaryId } from '@/utils/temporaryId'

export const ARCHIVE_MEDIA_TYPE = 'application/zip'

/** The multipart form of the answer-archive upload. */
export interface AnswerUploadForm {
  /** The archive's bytes, named <userName>.zip. */
  file: File
  stuId: string
  paperId: string
  /** Left out when no temporary id is stored. */
  temporaryId?: string
}

export interface AnswerArchiveOwner {
  userName: string
  stuId: string
  paperId: string
}

export function answerUploadForm(bytes: Uint8Array, owner: AnswerArchiveOwner): AnswerUploadForm {
  // A copy into a plain ArrayBuffer: the host may hand over a view on a larger shared buffer.
  const file = new File([bytes.slice()], `${owner.userName}.zip`, { type: ARCHIVE_MEDIA_TYPE })
  const form: AnswerUploadForm = { file, stuId: owner.stuId, paperId: owner.paperId }
  const temporaryId = getTemporaryId()
  if (temporaryId !== null) form.temporaryId = temporaryId
  return form
}

/**
 * Uploads the archive. Resolves only when the server took it (the client rejects a body that is
 * no envelope, such as a proxy's HTML page, and any envelope whose code is not success), so a
 * resolved call is a confirmed upload.
 */
export function uploadAnswerArchive(form: AnswerUploadForm): Promise<ServerEnvelope<unknown>> {
  return request.upload({ url: '/infra/file/upload_stu', data: form })
}

/** Tells the server a silent upload happened; its reply is not read. */
export function pingStudentSideStatus(taskId: string): Promise<unknown> {
  return request.get({ url: '/tool/getStuSideStatus', params: { taskId } })
}

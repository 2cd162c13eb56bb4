// The real agent, host, judge and server calls behind the submission machine, for one page.

import { zipFiles } from '@/api/exam/agent'
import { answerUploadForm, pingStudentSideStatus, uploadAnswerArchive } from '@/api/exam/answerUpload'
import { judgementForMysqlFile } from '@/api/exam/judge'
import { readFile, remove } from '@/host'
import { useExamStore } from '@/store/modules/exam'
import { pageWorkspaceRoot, studentId } from '@/views/examPaper/nav/examIdentity'

import type { ExamPageState } from '../page/examPageState'
import { getStopExam } from '../start/examApi'

import { forgetHandedIn, recordHandedIn } from './handInRecord'
import type { SubmissionPorts } from './submissionMachine'
import { workspaceHoldsWork } from './workspaceContents'

const COMPRESS_PATH_KEY = 'compressPath'
const IDLE_FALLBACK_MS = 16

export function archivePathOf(root: string): string {
  return `${root}.zip`
}

function waitForIdle(): Promise<void> {
  return new Promise((resolve) => {
    if (typeof globalThis.requestIdleCallback === 'function') globalThis.requestIdleCallback(() => resolve())
    else setTimeout(resolve, IDLE_FALLBACK_MS)
  })
}

async function packWorkspace(root: string): Promise<string> {
  const archive = await zipFiles(root)
  const exam = useExamStore()
  exam.compressPath = archive
  localStorage.setItem(COMPRESS_PATH_KEY, archive)
  return archive
}

async function uploadArchive(bytes: Uint8Array): Promise<void> {
  const exam = useExamStore()
  const form = answerUploadForm(bytes, {
    userName: exam.userName ?? '',
    stuId: studentId(),
    paperId: exam.selectedPaper,
  })
  await uploadAnswerArchive(form)
}

export function createSubmissionPorts(
  state: ExamPageState,
  flushPendingChoices: () => Promise<number>,
): SubmissionPorts {
  return {
    workspaceRoot: () => pageWorkspaceRoot(state),
    workspaceHoldsWork,
    flushPendingChoices,
    judgeDatabase: (root) => {
      const exam = useExamStore()
      return judgementForMysqlFile({
        filePath: root,
        paperId: exam.selectedPaper,
        stuId: studentId(),
        schoolName: localStorage.getItem('examServerName') ?? '',
      })
    },
    endAttempt: () => {
      const exam = useExamStore()
      return getStopExam(exam.setExamId, exam.selectedPaper)
    },
    pack: packWorkspace,
    read: (archive) => readFile(archive),
    upload: uploadArchive,
    removeArchive: (root) => remove(archivePathOf(root)),
    recordHandedIn,
    forgetHandedIn,
    pingStatus: () => pingStudentSideStatus(useExamStore().setExamId),
    waitForIdle,
    now: () => Date.now(),
    defer: (task) => void setTimeout(task, 0),
    log: (...parts) => console.info('[交卷]', ...parts),
    logError: (...parts) => console.error('[交卷]', ...parts),
  }
}

// The workspace of a resumed exam: either the archive the student's last upload left on the
// server (materials and answers as they were), or the paper's materials downloaded afresh.

import { downloadFiles } from '@/api/exam/agent'
import { useExamStore } from '@/store/modules/exam'
import { currentWorkspaceRoot, downloadFile } from '@/views/examPaper/workspace/workspaceFolder'
import type { ExamQuestion } from '@/views/examPaper/workspace/types'

/** The agent unpacks a download of this name into the folder instead of keeping it. */
export const ARCHIVE_DOWNLOAD_NAME = 'temp.zip'
/** Questions whose database table the judge must be able to close. */
export const DATABASE_SUBJECT = '程序设计'
/** Standard answers are fetched only when the student asks for them. */
const STANDARD_ANSWER_FILE_TYPE = '2'

/** Downloads every material of the paper, one file after the other, in question order. */
async function downloadMaterials(questions: readonly ExamQuestion[]): Promise<void> {
  const exam = useExamStore()
  for (const question of questions) {
    if (question.subjectName === DATABASE_SUBJECT && typeof question.tname === 'string') {
      exam.pushMysqlQuestion(question.tname)
    }
    for (const file of question.fileUploads ?? []) {
      if (file.fileType === STANDARD_ANSWER_FILE_TYPE) continue
      exam.filePathNumber += 1
      const downloaded = await downloadFile(
        file.url,
        question.quId,
        question.subjectName,
        file.fileName,
        question.quNum,
      )
      exam.DirPath = downloaded.filePath
    }
  }
}

/**
 * Fills the new workspace and marks it as restored, so that the submission uploads it even
 * when no material was counted (the archive path counts none).
 */
export async function restoreWorkspace(
  fileUrl: string | null,
  questions: readonly ExamQuestion[],
): Promise<void> {
  const exam = useExamStore()
  exam.setWorkspaceRestored(false)
  if (fileUrl === null) {
    const before = exam.filePathNumber
    await downloadMaterials(questions)
    if (exam.filePathNumber > before) exam.setWorkspaceRestored(true)
    return
  }
  await downloadFiles(currentWorkspaceRoot(), fileUrl, ARCHIVE_DOWNLOAD_NAME)
  exam.setWorkspaceRestored(true)
}

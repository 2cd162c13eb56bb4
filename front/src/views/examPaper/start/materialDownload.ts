// The question materials of a new exam, fetched by the local agent into the workspace folder.
// Standard answers (file type "2") are fetched only when the student asks for them.

import { useExamStore } from '@/store/modules/exam'
import { downloadFile } from '@/views/examPaper/workspace/workspaceFolder'

const DATABASE_SUBJECT = '程序设计'
const STANDARD_ANSWER_TYPE = '2'

/**
 * Downloads every material of the store's questions, one file at a time, in paper order. Files
 * listed in `done` are skipped and each downloaded one is added, so a second call after a
 * failure goes on where the first stopped. Rejects with the first failure.
 */
export async function downloadMaterials(done: Set<string>): Promise<void> {
  const exam = useExamStore()
  for (const [questionIndex, question] of exam.examQuestionList.entries()) {
    if (question.subjectName === DATABASE_SUBJECT && typeof question.tname === 'string') {
      exam.pushMysqlQuestion(question.tname)
    }
    for (const [fileIndex, file] of (question.fileUploads ?? []).entries()) {
      const key = `${questionIndex}/${fileIndex}`
      if (file.fileType === STANDARD_ANSWER_TYPE || done.has(key)) continue
      const saved = await downloadFile(
        file.url,
        question.quId,
        question.subjectName,
        file.fileName,
        question.quNum,
      )
      done.add(key)
      exam.filePathNumber += 1
      exam.DirPath = saved.filePath
    }
  }
}

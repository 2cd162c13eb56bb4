// Where the student's answer files live: <driver>:\<directory>\<candidate>\<workspace number>,
// with one folder per question below it.

import { downloadFiles } from '@/api/exam/agent'
import { BaseDirectory, NOT_FOUND_TEXT, remove } from '@/host'
import { useExamStore } from '@/store/modules/exam'

import { materialLocalName } from './materialName'
import { checkDriveLetter, checkPathPart, isStrictlyInside, WorkspacePathError } from './pathParts'
import type { PaperParams, QuestionFile } from './types'

/** Sub-folder of a question that holds its standard-answer files. */
export const STANDARD_ANSWER_FOLDER = '标准答案'

/** <driver>:\<directory>: everything the client writes lies below it. */
export function workspaceBase(params: PaperParams): string {
  const driver = checkDriveLetter(params.driver ?? 'D')
  return `${driver}:\\${checkPathPart(params.directory ?? 'KSWJ', '考试目录')}`
}

/** The root of one attempt: <base>\<candidate number>\<workspace number>. */
export function workspaceRoot(
  params: PaperParams,
  userName: string | null,
  fileRandomNum: string | null,
): string {
  const candidate = checkPathPart(userName, '考号')
  const number = checkPathPart(fileRandomNum, '工作目录编号')
  return `${workspaceBase(params)}\\${candidate}\\${number}`
}

/** The root of the current attempt, with the workspace number stored at this moment. */
export function currentWorkspaceRoot(): string {
  const exam = useExamStore()
  return workspaceRoot(exam.buttonEnable, exam.userName, localStorage.getItem('fileRandomNum'))
}

/** <root>\<subjectName>\<quNum>[\<subFolder>]; every part must be a single folder name. */
export function questionFolder(
  root: string,
  subjectName: unknown,
  quNum: unknown,
  subFolder = '',
): string {
  const folder = `${root}\\${checkPathPart(subjectName, '题型')}\\${checkPathPart(quNum, '题号')}`
  return subFolder === '' ? folder : `${folder}\\${checkPathPart(subFolder, '子目录')}`
}

/**
 * Where a question's material lies once downloaded: its folder and the shared local name, so
 * the opener reaches the very file the agent saved.
 */
export function materialPath(
  root: string,
  question: { subjectName?: unknown; quNum?: unknown },
  file: QuestionFile,
): string {
  const folder = questionFolder(root, question.subjectName, question.quNum)
  return `${folder}\\${materialLocalName(file.url, file.fileName)}`
}

export interface DownloadedFile {
  filePath: string
  fileName: string
}

/**
 * Has the local agent download a question's file into its folder of the current workspace.
 * `_questionId` is part of the pages' call shape and not used.
 */
export async function downloadFile(
  url: string,
  _questionId: string,
  subjectName: unknown,
  fileName: string | null | undefined,
  quNum: unknown,
  subFolder = '',
): Promise<DownloadedFile> {
  try {
    const folder = questionFolder(currentWorkspaceRoot(), subjectName, quNum, subFolder)
    const localName = materialLocalName(url, fileName)
    await downloadFiles(folder, url, fileName ?? '')
    console.info('File downloaded and saved to: ', `${folder}\\${localName}`)
    return { filePath: folder, fileName: localName }
  } catch (error) {
    console.error('下载失败:', error)
    throw error
  }
}

/**
 * Removes a folder with everything in it, but only one that lies strictly inside `root` (the
 * workspace base or an attempt root), so a malformed path can never reach other data. A folder
 * that is already gone counts as removed.
 */
export async function removeDirectory(path: string, root: string): Promise<void> {
  if (!isStrictlyInside(root, path)) {
    const refusal = new WorkspacePathError(`拒绝删除工作目录之外的路径: ${path}`)
    console.error('Error removing directory: ', refusal.message)
    throw refusal
  }
  try {
    await remove(path, { recursive: true, baseDir: BaseDirectory.AppLocalData })
    console.info('Directory removed: ', path)
  } catch (error) {
    if (error instanceof Error && error.message.includes(NOT_FOUND_TEXT)) {
      console.info('Directory does not exist: ', path)
      return
    }
    console.error('Error removing directory: ', error)
    throw error
  }
}

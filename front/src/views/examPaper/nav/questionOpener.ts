// What "opening" a question means for each subject: a simulated application's window, a real
// application started by the local agent, the file manager, or the material's default program.

import { AppControlApi, stopApps } from '@/api/exam/agent'
import { deleteMysql } from '@/api/exam/judge'
import { checkRunningPrograms } from '@/api/exam/whitelist'
import { readDir, revealItemInDir } from '@/host'
import { ElMessage } from '@/plugins/elementFeedback'
import { useExamStore } from '@/store/modules/exam'
import {
  openBrowserSetting,
  openDialog,
  openMailSetting,
  openSystemSetting,
} from '@/views/examPaper/workspace/auxWindows'
import { urlExtension } from '@/views/examPaper/workspace/materialName'
import { checkPathPart } from '@/views/examPaper/workspace/pathParts'
import type { ExamQuestion, QuestionFile } from '@/views/examPaper/workspace/types'
import { materialPath, questionFolder } from '@/views/examPaper/workspace/workspaceFolder'

import { openDocument } from './documentOpener'
import { TEXT } from './navTexts'

/** A question opened by "答题" opens every material; a reset reopens only the first. */
export type OpenMode = 'answer' | 'reset'

const SIMULATED_WINDOWS: Readonly<Record<string, () => unknown>> = {
  windows网络设置: openBrowserSetting,
  windows系统设置: openSystemSetting,
  邮箱: openMailSetting,
}

/** Opens the simulated application's window of a subject; false when the subject has none. */
export function openSimulatedWindow(subjectName: unknown): boolean {
  const open = typeof subjectName === 'string' ? SIMULATED_WINDOWS[subjectName] : undefined
  if (open === undefined) return false
  open()
  return true
}

/** Files the student works on ("1"); standard answers ("2") are fetched only on demand. */
export function workFiles(question: ExamQuestion): QuestionFile[] {
  return (question.fileUploads ?? []).filter((file) => file.fileType === '1')
}

/** Shows the folder's first entry selected in the file manager (the folder itself when empty). */
export async function revealFirstEntry(folder: string): Promise<void> {
  const [first] = await readDir(folder)
  await revealItemInDir(first === undefined ? folder : `${folder}\\${first.name}`)
}

function isZip(file: QuestionFile): boolean {
  return urlExtension(file.url).toLowerCase() === 'zip'
}

async function openDatabase(folder: string, question: ExamQuestion, mode: OpenMode) {
  const table = checkPathPart(question.tname, '数据表名')
  const dbFile = `${folder}\\db/${table}.myd`
  if (mode === 'reset') {
    // The judge holds the tables open; they must be released before navicat opens them afresh.
    await deleteMysql(useExamStore().mysqlQuestionList).catch((error: unknown) => {
      console.error('关闭数据库连接失败:', error)
    })
    await AppControlApi('start', '', 'navicat', table, dbFile)
    return
  }
  try {
    await AppControlApi('start', '', 'navicat', table, dbFile)
  } catch (error) {
    console.error('启动 navicat 失败，改为打开试题文件夹:', error)
    await revealFirstEntry(folder)
  }
}

/** Opens one material of `question` as its subject asks; rejects when it could not be opened. */
export async function openMaterial(
  root: string,
  question: ExamQuestion,
  file: QuestionFile,
  mode: OpenMode,
): Promise<void> {
  const folder = questionFolder(root, question.subjectName, question.quNum)
  const path = materialPath(root, question, file)
  switch (question.subjectName) {
    case '编程题':
      await AppControlApi('start', path, 'Dev-C++')
      return
    case '文字':
      if (!isZip(file)) await AppControlApi('start', path, 'WPS')
      return
    case '表格':
    case '演示':
      if (mode === 'answer') break
      if (!isZip(file)) await AppControlApi('start', path, 'WPS')
      return
    case '程序设计':
      await openDatabase(folder, question, mode)
      return
    case '网络题':
      await AppControlApi('start', `${folder}\\index.htm`, 'edge')
      await AppControlApi('start', `${folder}\\`, 'Edge')
      return
    case '文件处理':
      await revealFirstEntry(folder)
      return
    case '图像处理':
      await AppControlApi('start', path, 'photoshop')
      return
  }
  await openDocument(path)
}

/**
 * True when no program outside the whitelist runs. Otherwise the `dialog` window lists them
 * (and, when `stopThem` is set, the agent is asked to stop them all first). A failed check
 * counts as not clear: the step it guards must not run.
 */
export async function whitelistAllows(stopThem: boolean): Promise<boolean> {
  let result: Awaited<ReturnType<typeof checkRunningPrograms>>
  try {
    result = await checkRunningPrograms(false)
  } catch (error) {
    console.error(TEXT.whitelistCheckFailedLog, error)
    ElMessage.error(TEXT.whitelistCheckFailed)
    return false
  }
  if (result.clear) return true
  if (stopThem) {
    await stopApps(result.programs).catch((error: unknown) => {
      console.error('关闭白名单外程序失败:', error)
    })
  }
  openDialog()
  return false
}

// How a question's server HTML is laid out: the text in the question area, its pictures in a
// column of their own, the options lettered by position.

export interface QuestionImage {
  src: string
  alt: string
  style: string
  href: string
}

const IMG_TAG = /<img\b[^>]*>/gi

function imageOf(tag: string): QuestionImage {
  const element = new DOMParser().parseFromString(tag, 'text/html').querySelector('img')
  const attribute = (name: string) => element?.getAttribute(name) ?? ''
  return { src: attribute('src'), alt: attribute('alt'), style: attribute('style'), href: attribute('href') }
}

/** The content without its `img` tags, and the tags' pictures in order. */
export function splitQuestionContent(content: unknown): { text: string; images: QuestionImage[] } {
  if (typeof content !== 'string' || content === '') return { text: '', images: [] }
  const images = (content.match(IMG_TAG) ?? []).map(imageOf)
  return { text: content.replace(IMG_TAG, ''), images }
}

const LETTERS = ['A', 'B', 'C', 'D', 'E', 'F'] as const

/** "A" to "F" by 0-based position; "" beyond. */
export function optionLetter(index: number): string {
  return LETTERS[index] ?? ''
}

function escapeHtml(text: string): string {
  return text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`)
}

/** The hint above an operation question (HTML; the folder is shown as plain text). */
export function answerHint(questionFolder: string): string {
  return `&lt;&lt;答题说明&gt;&gt;<br><br>按答题按钮进入答题环境<br>当前试题文件夹为'${escapeHtml(questionFolder)}'`
}

/** The subjects whose section buttons carry the subject's name instead of a number. */
const NAMED_BUTTON_SUBJECTS = new Set(['文字', '表格', '演示'])

export function questionButtonLabel(subjectName: unknown, position: number): string {
  return typeof subjectName === 'string' && NAMED_BUTTON_SUBJECTS.has(subjectName)
    ? subjectName
    : String(position)
}

export const CHOICE_SUBJECT = '选择题'

export function isChoiceQuestion(question: { subjectName?: unknown } | undefined): boolean {
  return question?.subjectName === CHOICE_SUBJECT
}

/** Heading of the question area, e.g. "一、单选题（…） （当前第2题，共5题）-- 2 分". */
export function sectionHeading(title: string, position: number, count: number, score: unknown) {
  return `${title} （当前第${position}题，共${count}题）-- ${String(score)} 分`
}

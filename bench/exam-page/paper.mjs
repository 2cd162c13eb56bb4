// Papers of any length in the shape the exam server sends: the operation questions of a real
// bundle (their materials are downloaded at start as in an exam) and generated choice questions
// in the bundle's choice section, so that only the number of questions differs between papers.

const CHOICE_SUBJECT = '选择题'
const OPTION_TEXTS = ['位（bit）', '字节（Byte）', '字（Word）', '千字节（KB）']

function choiceQuestion(schemeId, number) {
  const quId = `B${String(number).padStart(5, '0')}`
  return {
    quId,
    quNum: String(number),
    schemeId,
    subjectName: CHOICE_SUBJECT,
    content: `<p>第${number}题：下列关于计算机存储单位的说法中，正确的是（　）。其中第${number % 4 + 1}项为本题所问。</p>`,
    analysis: `<p>第${number}题的解析：位是最小的数据单位，字节是基本的存储单位。</p>`,
    answerList: OPTION_TEXTS.map((text, index) => ({
      answerId: `${quId}${index + 1}`,
      content: `${text} — ${number}`,
      isRight: index === number % 4 ? '0' : '1',
    })),
    fileUploads: [],
  }
}

/**
 * A paper of `total` questions built from `bundle` (a paper bundle with one choice section):
 * `operationCount` of its operation questions with their sections, the rest generated choice
 * questions in its choice section. Answers `{ examQuestionList, educationPaperSchemeList }`.
 */
export function paperOf(bundle, { total, operationCount }) {
  const schemes = bundle.educationPaperSchemeList
  const choiceScheme = schemes.find((scheme) => scheme.spName === CHOICE_SUBJECT)
  if (choiceScheme === undefined) throw new Error(`paper ${bundle.paperId} has no choice section`)
  const operations = bundle.examQuestionList
    .filter((question) => question.subjectName !== CHOICE_SUBJECT)
    .slice(0, operationCount)
  if (operations.length !== operationCount) {
    throw new Error(`paper ${bundle.paperId} has ${operations.length} operation questions, not ${operationCount}`)
  }
  const choiceCount = total - operationCount
  const choices = Array.from({ length: choiceCount }, (_, index) =>
    choiceQuestion(choiceScheme.schemeId, index + 1),
  )
  const operationSchemes = new Set(operations.map((question) => question.schemeId))
  return {
    examQuestionList: [
      ...choices,
      ...operations.map((question, index) => ({ ...question, quNum: String(choiceCount + index + 1) })),
    ],
    educationPaperSchemeList: [
      { ...choiceScheme, quNumbers: choiceCount, subtotalScore: String(choiceCount), quScores: '1' },
      ...schemes.filter((scheme) => operationSchemes.has(scheme.schemeId)),
    ],
  }
}

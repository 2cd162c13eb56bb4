import type { AnswerOption, Paper, PaperParam, Question, SchemeRow, Task } from '../../data/types.js';
import { refuse } from '../../server/envelope.js';
import type { Row } from '../types.js';
import { CONSOLE_CODES } from '../codes.js';
import { ANY_LEVEL, bankChoices } from './bank.js';
import type { TeacherScheme } from './schemes.js';

/**
 * A paper composed for a task from its schemes: each scheme draws its number of questions from the
 * question bank (enabled, of the task's specialty, the scheme's type, level, points and keywords),
 * in the bank's order. The exam client shows the bank's choice types as 选择题; the operation types
 * need materials and judges that the bank does not hold, so a scheme of those cannot be composed.
 */

const CHOICE_SUBJECT = '选择题';
/** Minutes a composed paper lasts; the session's window bounds the exam as well. */
export const COMPOSED_PAPER_MINUTES = 90;

const csv = (value: unknown) => String(value ?? '').split(',').map((part) => part.trim()).filter((part) => part !== '');
const overlaps = (have: unknown, wanted: string[]) => wanted.length === 0 || csv(have).some((value) => wanted.includes(value));

/** The bank questions a scheme draws, in the bank's order. */
export function schemeQuestions(scheme: TeacherScheme, bank: readonly Row[]): Row[] {
  const level = Number(scheme.quLevel);
  return bank
    .filter((row) => Number(row.status) === 0 && row.specialtyName === scheme.taskSpecialty && row.spName === scheme.spName)
    .filter((row) => level === ANY_LEVEL || Number(row.quLevel) === level)
    .filter((row) => overlaps(row.pointIds, csv(scheme.pointNames)) && overlaps(row.keywords, csv(scheme.keywords)))
    .slice(0, Number(scheme.quNumbers));
}

function choiceQuestion(row: Row, quId: string, quNum: number, schemeId: string): Question {
  const choices = bankChoices(String(row.chapteridDictText));
  if (!choices) refuse(CONSOLE_CODES.invalid, `试题“${String(row.chapteridDictText)}”没有选项，不能组卷`);
  const answerList: AnswerOption[] = choices.options.map((content, index) => ({
    answerId: `${quId}${index + 1}`,
    content,
    isRight: choices.right.includes(index) ? '0' : '1',
  }));
  return { quId, quNum: String(quNum), schemeId, subjectName: CHOICE_SUBJECT, content: String(row.content ?? ''), analysis: String(row.analysis ?? ''), answerList, fileUploads: [] };
}

/** Composes paper `paperId` (number `num` of the task) from the task's schemes, or refuses with the reason. */
export function composedPaper(task: Task, paperId: string, num: number, schemes: readonly TeacherScheme[], bank: readonly Row[], param: PaperParam): Paper {
  if (schemes.length === 0) refuse(CONSOLE_CODES.invalid, '请先在试卷方案中添加方案');
  const paperNo = paperId.replace(/\D/g, '');
  const questions: Question[] = [];
  const rows: SchemeRow[] = schemes.map((scheme, index) => {
    const drawn = schemeQuestions(scheme, bank);
    if (drawn.length < Number(scheme.quNumbers)) refuse(CONSOLE_CODES.invalid, `方案“${scheme.spName}”的可用试题不足 ${scheme.quNumbers} 题`);
    const schemeId = `${paperNo}${String(index + 1).padStart(2, '0')}`;
    for (const row of drawn) {
      const quNum = questions.length + 1;
      questions.push(choiceQuestion(row, `${paperNo}${String(quNum).padStart(3, '0')}`, quNum, schemeId));
    }
    return { schemeId, spName: CHOICE_SUBJECT, quTitle: scheme.spName, subtotalScore: scheme.subtotalScore, quNumbers: Number(scheme.quNumbers), quScores: scheme.quScores, sort: index + 1 };
  });
  const total = rows.reduce((sum, row) => sum + Number(row.subtotalScore), 0);
  return {
    paperId, taskId: task.taskId, num, durationMinutes: COMPOSED_PAPER_MINUTES, questions, schemes: rows, param: { ...param },
    analysis: `<p>本卷共 ${questions.length} 题，满分 ${total} 分。</p>`,
  };
}

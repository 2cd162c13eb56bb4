import type { AnswerRecord, DummyRecord } from './answerRecord.js';
import { JUDGE_TYPE_BY_SUBJECT } from './judgeTypes.js';

/** What judging needs to know of a paper's question. */
export interface KeyedQuestion {
  quId: string;
  subjectName: string;
  /** Full points of the question. */
  points: number;
  rightAnswerId?: string;
  dummyKey?: Record<string, string>;
}

export interface PaperKeys {
  /** The keyed questions of a paper; undefined for an unknown paper. */
  questionsOf(paperId: string): KeyedQuestion[] | undefined;
}

export interface ScoreRow {
  quId: string;
  subjectName: string;
  trueScore: number;
  score: number;
  /** 0 right, 1 wrong, 2 not judged automatically. */
  isTrue: 0 | 1 | 2;
}

/**
 * Points of one question. Choice questions are compared with the key; simulated-application
 * questions earn their points when every expected setting has its expected final value. Other
 * operation questions are not examined by this judge and earn nothing.
 */
export function scoreQuestion(q: KeyedQuestion, record: AnswerRecord, dummies: DummyRecord[]): ScoreRow {
  const base = { quId: q.quId, subjectName: q.subjectName, trueScore: q.points };
  if (q.rightAnswerId !== undefined) {
    const right = record.choices[q.quId] === q.rightAnswerId;
    return { ...base, score: right ? q.points : 0, isTrue: right ? 0 : 1 };
  }
  if (q.dummyKey) {
    const answers = dummies.find((d) => d.questionId === q.quId)?.answers ?? {};
    const right = Object.entries(q.dummyKey).every(([key, value]) => String(answers[key] ?? '') === value);
    return { ...base, score: right ? q.points : 0, isTrue: right ? 0 : 1 };
  }
  return { ...base, score: 0, isTrue: 2 };
}

export function scoreRows(questions: KeyedQuestion[], record: AnswerRecord, dummies: DummyRecord[]): ScoreRow[] {
  return questions.map((q) => scoreQuestion(q, record, dummies));
}

/** Points of every question of one judge type. */
export function scoreType(type: string, questions: KeyedQuestion[], record: AnswerRecord, dummies: DummyRecord[]): number {
  return scoreRows(questions.filter((q) => JUDGE_TYPE_BY_SUBJECT[q.subjectName] === type), record, dummies)
    .reduce((sum, row) => sum + row.score, 0);
}

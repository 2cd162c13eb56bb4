/**
 * What the judge records for one (workspace, student, paper). It lives as JSON files inside the
 * workspace, so that packing the workspace carries the answers to the server and a resume on
 * another PC brings them back.
 */

export const RECORD_FOLDER = '_judge';

export interface AnswerRecord {
  stuId: string;
  paperId: string;
  temporaryId: string | null;
  /** Question id → chosen answer id. */
  choices: Record<string, string>;
  /** Question ids answered or opened, in the order first seen. */
  opened: string[];
  /** Judge type → points of the last judging of that type. */
  scores: Record<string, number>;
  /** Time the database answers were last judged before packing. */
  mysqlJudgedAt: string | null;
  updatedAt: string;
}

/** Answers of one simulated-application question, kept in that question's folder. */
export interface DummyRecord {
  kind: 'edge' | 'email';
  stuId: string;
  paperId: string;
  questionId: string;
  temporaryId: string | null;
  /** Answer key → last value posted. */
  answers: Record<string, string | number>;
  history: Array<{ key: string; value: string | number; time: string }>;
}

/** An id that cannot name a record file (it could leave the folder). */
export class UnusableIdError extends Error {}

function safeId(id: string): string {
  if (!/^[A-Za-z0-9-]+$/.test(id)) throw new UnusableIdError(`id not usable in a file name: "${id}"`);
  return id;
}

/** File of the answer record, relative to the workspace root ("/"-separated). */
export function recordFileName(stuId: string, paperId: string): string {
  return `${RECORD_FOLDER}/${safeId(stuId)}_${safeId(paperId)}.json`;
}

/** File of a simulated-application record, relative to its question folder. */
export function dummyFileName(stuId: string, paperId: string): string {
  return `${RECORD_FOLDER}_${safeId(stuId)}_${safeId(paperId)}.json`;
}

export function emptyRecord(stuId: string, paperId: string): AnswerRecord {
  return { stuId, paperId, temporaryId: null, choices: {}, opened: [], scores: {}, mysqlJudgedAt: null, updatedAt: new Date().toISOString() };
}

/** Picks the dummy records of a student and paper out of a list of files (path → text). */
export function dummyRecordsFrom(files: Array<{ name: string; text: string }>, stuId: string, paperId: string): DummyRecord[] {
  const suffix = `/${dummyFileName(stuId, paperId)}`;
  return files
    .filter((f) => `/${f.name}`.endsWith(suffix))
    .map((f) => JSON.parse(f.text) as DummyRecord);
}

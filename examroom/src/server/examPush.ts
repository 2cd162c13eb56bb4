/** The content of an "InTheExam" push; `upload` 0 asks for an upload, `endStatus` 0 ends the exam. */
export interface ExamPushContent {
  time?: string;
  network?: string;
  upload?: number | string;
  endStatus?: number | string;
}

export const IN_THE_EXAM = 'InTheExam';

/** A frame of the exam WebSocket: JSON {type, content} whose content is itself JSON text. */
export function inTheExamFrame(content: ExamPushContent): string {
  return JSON.stringify({ type: IN_THE_EXAM, content: JSON.stringify(content) });
}

/** Remaining seconds as the clock text "HH:MM:SS". */
export function clockText(seconds: number): string {
  const s = Math.max(0, Math.floor(seconds));
  const pad = (n: number) => String(n).padStart(2, '0');
  return `${pad(Math.floor(s / 3600))}:${pad(Math.floor((s % 3600) / 60))}:${pad(s % 60)}`;
}

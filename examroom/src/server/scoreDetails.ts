import fs from 'node:fs/promises';
import { dummyRecordsFrom, emptyRecord, recordFileName, type AnswerRecord } from '../shared/answerRecord.js';
import { scoreRows, type KeyedQuestion, type ScoreRow } from '../shared/scoring.js';
import { unzipBuffer } from '../shared/zip.js';

/** Scores a paper from the judge's records found in an uploaded workspace archive. */
export async function scoreFromArchive(
  archiveFile: string | undefined,
  stuId: string,
  paperId: string,
  questions: KeyedQuestion[],
): Promise<ScoreRow[]> {
  if (!archiveFile) return scoreRows(questions, emptyRecord(stuId, paperId), []);
  const entries = await unzipBuffer(await fs.readFile(archiveFile));
  const files = entries.map((e) => ({ name: e.name, text: e.data.toString('utf8') }));
  const recordName = recordFileName(stuId, paperId);
  const recordFile = files.find((f) => f.name === recordName);
  let record: AnswerRecord = emptyRecord(stuId, paperId);
  if (recordFile) {
    try {
      record = JSON.parse(recordFile.text) as AnswerRecord;
    } catch (error) {
      throw new Error(`answer record ${recordName} in the archive is not valid JSON: ${(error as Error).message}`);
    }
  }
  return scoreRows(questions, record, dummyRecordsFrom(files, stuId, paperId));
}

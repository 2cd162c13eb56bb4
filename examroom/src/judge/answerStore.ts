import fs from 'node:fs/promises';
import path from 'node:path';
import { mapDrivePath } from '../paths/drive.js';
import {
  dummyFileName,
  dummyRecordsFrom,
  emptyRecord,
  RECORD_FOLDER,
  recordFileName,
  type AnswerRecord,
  type DummyRecord,
} from '../shared/answerRecord.js';

/**
 * Recorded answers, kept as JSON files inside the workspace (the files are the store). Writes to
 * one file are serialised so that answers posted in quick succession are all kept.
 */
export class AnswerStore {
  private readonly queues = new Map<string, Promise<unknown>>();

  constructor(private readonly driveRoot: string) {}

  async read(root: string, stuId: string, paperId: string): Promise<AnswerRecord> {
    return readJson(this.recordPath(root, stuId, paperId), () => emptyRecord(stuId, paperId));
  }

  update(root: string, stuId: string, paperId: string, change: (record: AnswerRecord) => void): Promise<AnswerRecord> {
    const file = this.recordPath(root, stuId, paperId);
    return this.serial(file, async () => {
      const record = await readJson(file, () => emptyRecord(stuId, paperId));
      change(record);
      record.updatedAt = new Date().toISOString();
      await writeJson(file, record);
      return record;
    });
  }

  /** Records one answer of a simulated application in the question's folder. */
  updateDummy(
    questionFolder: string,
    base: Omit<DummyRecord, 'answers' | 'history'>,
    key: string,
    value: string | number,
  ): Promise<DummyRecord> {
    const file = path.join(mapDrivePath(this.driveRoot, questionFolder), dummyFileName(base.stuId, base.paperId));
    return this.serial(file, async () => {
      const record = await readJson<DummyRecord>(file, () => ({ ...base, answers: {}, history: [] }));
      record.questionId = base.questionId;
      record.temporaryId = base.temporaryId ?? record.temporaryId;
      record.answers[key] = value;
      record.history.push({ key, value, time: new Date().toISOString() });
      await writeJson(file, record);
      return record;
    });
  }

  /** Every simulated-application record of a student and paper anywhere below the workspace root. */
  async dummiesUnder(root: string, stuId: string, paperId: string): Promise<DummyRecord[]> {
    const base = mapDrivePath(this.driveRoot, root);
    const wanted = dummyFileName(stuId, paperId);
    const files: Array<{ name: string; text: string }> = [];
    const walk = async (folder: string, rel: string): Promise<void> => {
      const entries = await fs.readdir(folder, { withFileTypes: true }).catch(() => []);
      for (const entry of entries) {
        const full = path.join(folder, entry.name);
        if (entry.isDirectory()) await walk(full, `${rel}${entry.name}/`);
        else if (entry.name === wanted) files.push({ name: `${rel}${entry.name}`, text: await fs.readFile(full, 'utf8') });
      }
    };
    await walk(base, '');
    return dummyRecordsFrom(files, stuId, paperId);
  }

  private recordPath(root: string, stuId: string, paperId: string): string {
    return path.join(mapDrivePath(this.driveRoot, root), ...recordFileName(stuId, paperId).split('/'));
  }

  private serial<T>(key: string, work: () => Promise<T>): Promise<T> {
    const previous = this.queues.get(key) ?? Promise.resolve();
    const next = previous.catch(() => undefined).then(work);
    this.queues.set(key, next);
    void next.finally(() => {
      if (this.queues.get(key) === next) this.queues.delete(key);
    }).catch(() => undefined);
    return next;
  }
}

export { RECORD_FOLDER };

async function readJson<T>(file: string, fallback: () => T): Promise<T> {
  let text: string;
  try {
    text = await fs.readFile(file, 'utf8');
  } catch (error) {
    if ((error as NodeJS.ErrnoException).code === 'ENOENT') return fallback();
    throw error;
  }
  try {
    return JSON.parse(text) as T;
  } catch (error) {
    throw new Error(`answer file ${file} is not valid JSON: ${(error as Error).message}`);
  }
}

async function writeJson(file: string, value: unknown): Promise<void> {
  await fs.mkdir(path.dirname(file), { recursive: true });
  await fs.writeFile(`${file}.partial`, JSON.stringify(value, null, 2));
  await fs.rename(`${file}.partial`, file);
}

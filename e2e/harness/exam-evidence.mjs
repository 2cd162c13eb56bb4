// What the doubles saw and kept: request bodies from their logs, the archives the exam server
// received (unzipped), the judge's records inside them, and the student's files on the drive.

import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { examRoomLibrary } from './exam-room.mjs';
import { waitFor } from './wait.mjs';

const EXAMROOM = fileURLToPath(new URL('../../examroom/', import.meta.url));

const modules = new Map();

/** A module of the exam room (its zip reader, its scoring), loaded like the doubles themselves. */
async function examRoomModule(relativePath) {
  if (!modules.has(relativePath)) {
    await examRoomLibrary();
    const { tsImport } = await import(pathToFileURL(join(EXAMROOM, 'node_modules/tsx/dist/esm/api/index.mjs')).href);
    modules.set(relativePath, await tsImport(join(EXAMROOM, 'src', relativePath), import.meta.url));
  }
  return modules.get(relativePath);
}

const zipTools = () => examRoomModule('shared/zip.ts');

/**
 * The score rows the exam server reports for the student's latest attempt (what its score
 * details answer), scored from the judge's records in the last archive it received.
 */
export async function serverScoreRows(room, username, paperId) {
  const { scoreFromArchive } = await examRoomModule('server/scoreDetails.ts');
  const student = studentNamed(room, username);
  const file = archivesOf(room, username).at(-1)?.file;
  return scoreFromArchive(file, String(student.id), paperId, room.catalogue.questionsOf(paperId));
}

/** The sample student with this user name (id, nickname, password …). */
export function studentNamed(room, username) {
  const student = room.catalogue.students.find((s) => s.username === username);
  if (!student) throw new Error(`no sample student ${username}`);
  return student;
}

/** The questions of a paper with the section (scheme) each belongs to. */
export function paperQuestions(room, paperId) {
  const paper = room.catalogue.paper(paperId);
  if (!paper) throw new Error(`no sample paper ${paperId}`);
  return paper.questions;
}

/** The first question of `subjectName` in the paper. */
export function questionOf(room, paperId, subjectName) {
  const question = paperQuestions(room, paperId).find((q) => q.subjectName === subjectName);
  if (!question) throw new Error(`paper ${paperId} has no ${subjectName} question`);
  return question;
}

/** The answer id of a choice question's right (`right` true) or first wrong option. */
export function choiceAnswer(question, { right = true } = {}) {
  const option = question.answerList.find((a) => (a.isRight === '0') === right);
  if (!option) throw new Error(`question ${question.quId} has no ${right ? 'right' : 'wrong'} option`);
  return option.answerId;
}

/**
 * Log entries of a double for `path` (and `method`), from position `since` on. CORS preflights
 * are left out unless asked for: they are the web view's, not the client's, requests.
 */
export function requestsTo(double, path, { method, since = 0 } = {}) {
  return double.log
    .find(path, method)
    .filter((entry) => entry.seq > since && (method === 'OPTIONS' || entry.method !== 'OPTIONS'));
}

/** The newest log position of a double: later entries have a greater `seq`. */
export function logMark(double) {
  return double.log.all().at(-1)?.seq ?? 0;
}

/** The JSON bodies of the requests a double received for `path` since `since`. */
export function jsonBodies(double, path, options = {}) {
  return requestsTo(double, path, options).map((entry) => JSON.parse(entry.body.toString('utf8')));
}

/** Waits until the double has received `count` requests for `path` since `since`; returns them. */
export function waitForRequests(double, path, { count = 1, method, since = 0, deadlineMs } = {}) {
  return waitFor(
    `${count} request(s) to ${path}`,
    () => {
      const found = requestsTo(double, path, { method, since });
      return found.length >= count ? found : null;
    },
    { deadlineMs },
  );
}

/** The local judge's type (judgementFor<type>) of each section subject; others are not judged. */
const JUDGE_TYPE_BY_SUBJECT = {
  选择题: 'Choice',
  编程题: 'C',
  程序设计: 'Mysql',
  网络题: 'Brower',
  文件处理: 'File',
  文字: 'Word',
  演示: 'Pptx',
  图像处理: 'PS',
  表格: 'Excel',
  windows网络设置: 'EdgeDummy',
  邮箱: 'EmailDummy',
};

/** The judge types of a paper's sections, in section order, each once. */
export function paperJudgeTypes(room, paperId) {
  const subjects = [...new Set(room.catalogue.paper(paperId).schemes.map((scheme) => scheme.spName))];
  return subjects.map((subject) => JUDGE_TYPE_BY_SUBJECT[subject]).filter((type) => type !== undefined);
}

/** The judge types the judge was asked to score (judgementFor<type>), in order, since `since`. */
export function judgedTypes(judge, since = 0) {
  return judge.log
    .all()
    .filter((entry) => entry.seq > since && entry.method === 'POST')
    .map((entry) => /^\/exam\/auto\/judgementFor([A-Za-z]+)$/.exec(entry.path)?.[1])
    .filter((type) => type !== undefined && !/ToJson$/.test(type) && type !== 'MysqlFile');
}

/** The archives the server keeps for the student's latest attempt (oldest first). */
export function archivesOf(room, username) {
  return room.server.attempt(username).archives;
}

/** Every file of an archive: a map name → Buffer (names "/"-separated, relative to the workspace). */
export async function unzipArchive(file) {
  const { unzipBuffer } = await zipTools();
  const entries = await unzipBuffer(await readFile(file));
  return new Map(entries.map((entry) => [entry.name, entry.data]));
}

/** The last archive the server received from the student, unzipped. */
export async function lastArchive(room, username) {
  const archives = archivesOf(room, username);
  if (archives.length === 0) throw new Error(`the server received no archive from ${username}`);
  return unzipArchive(archives.at(-1).file);
}

/** The judge's answer record of the student and paper inside an unzipped archive. */
export function judgeRecordIn(files, stuId, paperId) {
  const data = files.get(`_judge/${stuId}_${paperId}.json`);
  if (!data) throw new Error(`no judge record _judge/${stuId}_${paperId}.json in ${[...files.keys()].join(', ')}`);
  return JSON.parse(data.toString('utf8'));
}

/** The simulated-application record of one question inside an unzipped archive. */
export function dummyRecordIn(files, question, stuId, paperId) {
  const name = `${question.subjectName}/${question.quNum}/_judge_${stuId}_${paperId}.json`;
  const data = files.get(name);
  if (!data) throw new Error(`no record ${name} in ${[...files.keys()].join(', ')}`);
  return JSON.parse(data.toString('utf8'));
}

/** The local folder of the student's workspace: <drive root>/D/KSWJ/<user>/<workspace number>. */
export function workspaceFolder(driveRoot, username, fileRandomNum, { driver = 'D', directory = 'KSWJ' } = {}) {
  if (!fileRandomNum) throw new Error('the page has no workspace number (fileRandomNum)');
  return join(driveRoot, driver, directory, username, fileRandomNum);
}

/** The material of a question file as the exam room serves it. */
export function materialBytes(room, name) {
  const material = room.catalogue.materials.get(name);
  if (!material) throw new Error(`no material ${name}`);
  return material.data;
}

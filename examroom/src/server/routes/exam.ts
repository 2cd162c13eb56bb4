import { randomBytes } from 'node:crypto';
import fs from 'node:fs/promises';
import path from 'node:path';
import type { Route } from '../../http/types.js';
import type { Paper, Student } from '../../data/types.js';
import type { Attempt } from '../attempts.js';
import { paperBundle, paperScore, questionOut } from '../bundles.js';
import { ok, refuse } from '../envelope.js';
import { parseMultipart } from '../multipart.js';
import { scoreFromArchive } from '../scoreDetails.js';
import { API_PREFIX, requireText, signedIn, type ServerState } from '../state.js';

export const ARCHIVES_PATH = '/archives';

export function archiveUrl(state: ServerState, id: string): string {
  return `${state.baseUrl()}${ARCHIVES_PATH}/${id}.zip`;
}

/** Total points of an attempt, from the judge's records in its last uploaded archive. */
export async function lastScore(state: ServerState, attempt: Attempt): Promise<number> {
  const questions = state.catalogue.questionsOf(attempt.paperId) ?? [];
  const rows = await scoreFromArchive(attempt.archives.at(-1)?.file, String(attempt.studentId), attempt.paperId, questions);
  return rows.reduce((sum, r) => sum + r.score, 0);
}

export function examRoutes(state: ServerState): Route[] {
  const { catalogue, attempts } = state;
  const ownId = (student: Student, stuId: unknown) => {
    if (String(stuId) !== String(student.id)) refuse(403, `考生编号 ${String(stuId)} 与登录账号不符`);
  };
  const paperOfTask = (student: Student, paperId: string, taskId: string): Paper => {
    const paper = catalogue.paper(paperId);
    const task = catalogue.task(taskId);
    if (!paper || !task || task.tenantId !== student.tenantId) refuse(404, `试卷或任务不存在：${taskId}/${paperId}`);
    if (paper.taskId !== taskId) refuse(400, `试卷 ${paperId} 不属于任务 ${taskId}`);
    return paper;
  };
  return [
    {
      method: 'POST',
      path: `${API_PREFIX}/exam/monitor/stuMonitor`,
      handler: (ctx) => {
        const { student } = signedIn(state, ctx);
        const body = ctx.json<{ stuId?: unknown; paperId?: string; taskId?: string; ip?: string; temporaryId?: string }>();
        ownId(student, body.stuId);
        const paper = paperOfTask(student, requireText(body.paperId, 'paperId'), requireText(body.taskId, 'taskId'));
        let attempt = attempts.latest(student.id, paper.paperId, paper.taskId);
        if (!attempt || attempt.status === 'finished') {
          attempt = attempts.create({
            studentId: student.id,
            tenantId: student.tenantId,
            taskId: paper.taskId,
            paperId: paper.paperId,
            remainingSeconds: paper.durationMinutes * 60,
            uploadEverySeconds: (Number(paper.param.uploadTime) || 0) * 60,
          });
        }
        attempt.ip = body.ip ?? null;
        attempt.temporaryId = body.temporaryId ?? attempt.temporaryId;
        attempt.monitorEndedAt = null;
        return ok(attempt.remainingSeconds);
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/exam/monitor/endMonitor`,
      handler: (ctx) => {
        const { student } = signedIn(state, ctx);
        const body = ctx.json<{ stuId?: unknown; paperId?: string; temporaryId?: string }>();
        ownId(student, body.stuId);
        const attempt = attempts.latest(student.id, requireText(body.paperId, 'paperId'));
        if (!attempt) refuse(404, `没有该试卷的考试记录：${String(body.paperId)}`);
        attempt.monitorEndedAt = new Date().toISOString();
        return ok(true);
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/tool/startExam`,
      handler: (ctx) => {
        const { student } = signedIn(state, ctx);
        const body = ctx.json<{ startTimes?: string; times?: string; taskId?: string; delayTime?: number; paperId?: string }>();
        const paper = paperOfTask(student, requireText(body.paperId, 'paperId'), requireText(body.taskId, 'taskId'));
        const attempt = attempts.latest(student.id, paper.paperId, paper.taskId);
        if (!attempt || attempt.status === 'finished') refuse(400, '请先登记监考再开始考试');
        attempt.status = 'running';
        attempt.startTimes = body.startTimes ?? null;
        attempt.startedAt ??= new Date().toISOString();
        return ok(attempts.issueWsToken(attempt));
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/tool/stopExam`,
      handler: (ctx) => {
        const { student } = signedIn(state, ctx);
        const taskId = requireText(ctx.query('taskId'), 'taskId');
        const attempt = attempts.latest(student.id, requireText(ctx.query('paperId'), 'paperId'), taskId);
        if (!attempt) refuse(404, `没有该试卷的考试记录：${taskId}/${ctx.query('paperId') ?? ''}`);
        attempt.status = 'finished';
        attempt.finishedAt = new Date().toISOString();
        state.hub.close(attempt.id);
        return ok(true);
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/tool/stopExamStatus`,
      handler: (ctx) => {
        const { student } = signedIn(state, ctx);
        const attempt = attempts.latestOfTask(student.id, requireText(ctx.query('taskId'), 'taskId'));
        return ok(attempt?.status === 'running' ? '1' : attempt?.status === 'finished' ? '2' : '0');
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/tool/getStuSideStatus`,
      handler: (ctx) => {
        const { student } = signedIn(state, ctx);
        const attempt = attempts.latestOfTask(student.id, requireText(ctx.query('taskId'), 'taskId'));
        return ok({
          status: attempt?.status ?? 'none',
          uploads: attempt?.archives.length ?? 0,
          lastUploadAt: attempt?.archives.at(-1)?.uploadedAt ?? null,
        });
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/tool/reStartExamStatus`,
      handler: (ctx) => {
        const { student } = signedIn(state, ctx);
        const attempt = attempts.unfinished(student.id);
        return ok(attempt ? `${student.id}_${attempt.taskId}_${attempt.paperId}` : '0');
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/tool/reStartExam`,
      handler: (ctx) => {
        const { student } = signedIn(state, ctx);
        const body = ctx.json<{ paperId?: string; taskId?: string }>();
        const paper = paperOfTask(student, requireText(body.paperId, 'paperId'), requireText(body.taskId, 'taskId'));
        const attempt = attempts.latest(student.id, paper.paperId, paper.taskId);
        if (!attempt || attempt.status !== 'running') refuse(400, '没有未完成的考试');
        const archive = attempt.archives.at(-1);
        return ok({
          ...paperBundle(catalogue, paper, student, state.baseUrl()),
          fileUrl: archive ? archiveUrl(state, archive.id) : null,
          temporaryId: attempt.temporaryId,
          wsToken: attempts.issueWsToken(attempt),
        });
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/tool/getStuScoreInfo`,
      handler: async (ctx) => {
        const { student } = signedIn(state, ctx);
        ownId(student, ctx.query('stuId'));
        const paperId = requireText(ctx.query('paperId'), 'paperId');
        const paper = catalogue.paper(paperId);
        if (!paper) refuse(404, `试卷不存在：${paperId}`);
        const temporaryId = ctx.query('temporaryId');
        const candidates = attempts.all().filter((a) => a.studentId === student.id && a.paperId === paperId);
        const attempt = candidates.filter((a) => temporaryId && a.temporaryId === temporaryId).at(-1) ?? candidates.at(-1);
        const rows = await scoreFromArchive(attempt?.archives.at(-1)?.file, String(student.id), paperId, catalogue.questionsOf(paperId) ?? []);
        return ok({
          stuInfoReqVo: {
            nickName: student.nickname,
            batch: paper.session?.batch ?? '',
            score: rows.reduce((s, r) => s + r.score, 0),
            stuNumber: student.username,
            taskId: paper.taskId,
            trueScore: paperScore(paper),
          },
          stuPaperScoreDOList: rows.map((r) => ({ quId: r.quId, subjectName: r.subjectName, trueScore: r.trueScore, score: r.score, isTrue: r.isTrue })),
          paperAnalysis: paper.analysis,
          examQuestionList: paper.questions.map((q) => questionOut(q, state.baseUrl())),
        });
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/infra/file/upload_stu`,
      handler: async (ctx) => {
        const { student } = signedIn(state, ctx);
        const form = await parseMultipart(ctx.headers, ctx.body);
        const file = form.files.file;
        if (!file) refuse(400, '缺少答卷文件 file');
        ownId(student, form.fields.stuId);
        const paperId = requireText(form.fields.paperId, 'paperId');
        if (!looksLikeZip(file.data)) refuse(400, '答卷文件不是 zip 压缩包');
        const attempt = attempts.latest(student.id, paperId);
        if (!attempt) refuse(400, `没有试卷 ${paperId} 的考试记录，请先开始考试`);
        const id = randomBytes(16).toString('hex');
        const target = path.join(state.storageDir, 'archives', `${id}.zip`);
        await fs.mkdir(path.dirname(target), { recursive: true });
        await fs.writeFile(target, file.data);
        attempt.archives.push({
          id,
          file: target,
          fileName: file.fileName,
          size: file.data.length,
          temporaryId: form.fields.temporaryId ?? null,
          uploadedAt: new Date().toISOString(),
        });
        return ok(archiveUrl(state, id));
      },
    },
  ];
}

/** A zip archive starts with a local file header, or is empty and starts with the end record. */
function looksLikeZip(data: Buffer): boolean {
  if (data.length < 22) return false;
  const signature = data.readUInt32LE(0);
  return signature === 0x04034b50 || signature === 0x06054b50;
}

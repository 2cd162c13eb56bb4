import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

interface Bundle {
  educationPaperParam: Record<string, string>;
}
interface Scheme {
  schemeId: string;
  spName: string;
  quLevel: string;
  pointNames: string;
  keywords: string;
  subtotalScore: string;
}

let room: ExamRoom;
let teacher: ServerClient;
let viewer: ServerClient;
let student: ServerClient;
before(async () => {
  room = await startRoom();
  [teacher, viewer, student] = [0, 1, 2].map(() => new ServerClient(room.server.url)) as [ServerClient, ServerClient, ServerClient];
  await Promise.all([teacher.login('teacher', 'teacher123'), viewer.login('viewer', 'viewer123'), student.login()]);
});
after(() => room.stop());

const params = (taskId: string) => teacher.data<Record<string, string>>('GET', `/exam/param/getInfo?taskId=${taskId}`);
const studentParam = async () => (await student.data<Bundle>('GET', '/exam/qu/getPaper?paperId=P201')).educationPaperParam;

test("the parameters a teacher saves are the student's paper parameters, isDel answered as isDelete too", async () => {
  const stored = await params('T101');
  assert.equal(stored.examPassword, '8888');
  assert.equal(stored.isDel, '1');
  await teacher.data('PUT', '/exam/param', { ...stored, examPassword: '2468', isAnswer: '0', isRepeat: '1', driver: 'E', directory: 'QIMO', isDel: '0' });
  const seen = await studentParam();
  assert.deepEqual(
    [seen.examPassword, seen.isAnswer, seen.isRepeat, seen.driver, seen.directory, seen.isDelete, seen.isFile],
    ['2468', '0', '1', 'E', 'QIMO', '0', '0'],
    'the fields without a control keep their values',
  );
  assert.equal((await params('T101')).isDel, '0');

  await teacher.data('PUT', '/exam/param', { ...(await params('T101')), isExamPassword: '1', examPassword: '2468' });
  assert.equal((await studentParam()).examPassword, '', 'no password check keeps no password');
  await teacher.data('PUT', '/exam/param', { ...(await params('T101')), isExamPassword: '0', examPassword: '8888' });
});

test('parameters that would mislead the student side are refused and nothing changes', async () => {
  const stored = await params('T101');
  for (const [field, value] of [
    ['directory', '..\\Windows'],
    ['directory', 'a/b'],
    ['driver', 'Z'],
    ['uploadTime', '0'],
    ['isConnect', '-5'],
    ['usb', 'yes'],
  ] as const) {
    const { envelope } = await teacher.call('PUT', '/exam/param', { ...stored, [field]: value });
    assert.equal(envelope.code, 400, `${field} ${value}`);
  }
  assert.deepEqual(await params('T101'), stored);
});

test('the session-step checks answer "200" only for a task with papers and sessions switched on', async () => {
  assert.equal(await teacher.data('GET', '/exam/param/check-can-enter-step4/T101'), '200');
  assert.equal(await teacher.data('GET', '/exam/param/check-can-enter-step4NoMsg/T101'), '200');
  const stored = await params('T101');
  await teacher.data('PUT', '/exam/param', { ...stored, isSession: '1' });
  assert.equal(await teacher.data('GET', '/exam/param/check-can-enter-step4/T101'), '请先在参数设置中启用考场设置');
  assert.equal(await teacher.data('GET', '/exam/param/check-can-enter-step4NoMsg/T101'), '');
  await teacher.data('PUT', '/exam/param', stored);
});

test('schemes: listed from the paper, added with the subtotal counted, filtered by type, deleted', async () => {
  const first = await teacher.data<Scheme[]>('GET', '/exam/scheme/list?pageNo=1&pageSize=10&taskId=T101');
  assert.ok(first.length > 0);
  await teacher.data('POST', '/exam/scheme', {
    taskId: 'T101', taskSpecialty: '计算机应用', spName: 'Excel操作题', quLevel: 0, keywords: '函数', pointNames: '3,7', quNumbers: 5, quScores: 2, subtotalScore: 99,
  });
  const mine = await teacher.data<Scheme[]>('GET', `/exam/scheme/list?pageNo=1&pageSize=10&taskId=T101&spName=${encodeURIComponent('Excel操作题')}`);
  assert.deepEqual(mine.map((s) => [s.quLevel, s.pointNames, s.keywords, s.subtotalScore]), [['0', '3,7', '函数', '10']]);
  const { envelope } = await teacher.call('POST', '/exam/scheme', { taskId: 'T101', spName: '单选题', quLevel: 1, pointNames: '', quNumbers: 1, quScores: 1 });
  assert.deepEqual([envelope.code, envelope.msg], [400, '请选择知识点']);
  await teacher.data('DELETE', `/exam/scheme/${mine[0]!.schemeId}`);
  assert.equal((await teacher.data<Scheme[]>('GET', '/exam/scheme/list?pageNo=1&pageSize=10&taskId=T101')).length, first.length);
});

test('students and accounts without the rights are refused', async () => {
  assert.equal((await student.call('GET', '/exam/param/getInfo?taskId=T101')).envelope.code, 403);
  assert.equal((await viewer.call('PUT', '/exam/param', { taskId: 'T101', usb: '0' })).envelope.code, 403);
  assert.equal((await teacher.call('GET', '/exam/param/getInfo?taskId=T999')).envelope.code, 404);
});

interface PaperRow {
  paperId: string;
  rollUp: string;
  isAb: string;
  status: string;
}

test('papers: generated like the first paper, draw modes, status, the teacher view, deleted', async () => {
  const papers = () => teacher.data<{ list: PaperRow[]; total: number }>('GET', '/exam/paper/list?pageNo=1&pageSize=10&taskId=T101');
  for (const num of ['0', '01', '2.5', '']) {
    assert.equal((await teacher.call('GET', `/exam/paper/add?num=${num}&taskid=T101`)).envelope.code, 400, `num ${num}`);
  }
  assert.equal(await teacher.data('GET', '/exam/paper/add?num=2&taskid=T101&taskSpecialty=x'), '成功生成 2 份试卷');
  const ids = await teacher.data<string[]>('GET', '/exam/paper/getPaperByTaskId?taskId=T101');
  assert.equal(ids.length, 3);
  assert.equal((await papers()).total, 3);

  await teacher.data('POST', '/exam/paper/update', { paperId: ids[1], rollUp: 1, isAb: 0, taskId: 'T101' });
  await teacher.data('POST', '/exam/paper/update', { paperId: ids[2], rollUp: 1, isAb: 1, taskId: 'T101' });
  assert.deepEqual((await papers()).list.map((p) => [p.rollUp, p.isAb]), [['', ''], ['1', '0'], ['1', '1']]);
  await teacher.data('POST', '/exam/paper/update', { rollUp: 2, taskId: 'T101' });
  assert.deepEqual((await papers()).list.map((p) => p.rollUp), ['2', '2', '2']);
  assert.equal((await teacher.call('POST', '/exam/paper/update', { rollUp: 0, taskId: 'T101' })).envelope.code, 400);

  await teacher.data('PUT', '/exam/paper/updatePaperStatus', { paperId: ids[2], status: '1' });
  assert.deepEqual((await teacher.data<{ list: PaperRow[] }>('GET', '/exam/paper/list?pageNo=1&pageSize=10&taskId=T101&status=1')).list.map((p) => p.paperId), [ids[2]]);

  const detail = await teacher.data<{ examQuestionList: unknown[]; educationPaperSchemeList: unknown[] }>('GET', `/exam/qu/getPaper?paperId=${ids[1]}`);
  assert.ok(detail.examQuestionList.length > 0 && detail.educationPaperSchemeList.length > 0);
  assert.ok(!('dummyKey' in (detail.examQuestionList[0] as object)), 'no judging key');

  for (const id of ids.slice(1)) await teacher.data('DELETE', `/exam/paper/${id}`);
  assert.deepEqual(await teacher.data('GET', '/exam/paper/getPaperByTaskId?taskId=T101'), [ids[0]]);
  assert.equal((await student.call('GET', '/exam/task/getPaperBytaskId?taskId=T101')).envelope.code, 0, 'the student still gets the paper');
});

interface StudentQuestion {
  subjectName: string;
  content: string;
  answerList: Array<{ content: string }>;
}

test("a new task's papers are composed from its schemes out of the question bank, and a student sitting it gets them", async () => {
  const taskName = `组卷${process.pid}`;
  await teacher.data('POST', '/exam/task', { taskName, taskSpecialty: '计算机应用', taskType: '1', isTemplate: '1', status: '0' });
  const taskId = (await teacher.data<{ list: Array<{ taskId: string }> }>('GET', `/exam/task/stulist?pageNo=1&pageSize=10&taskName=${encodeURIComponent(taskName)}`)).list[0]!.taskId;
  const compose = () => teacher.call('GET', `/exam/paper/add?num=1&taskid=${taskId}`);
  assert.equal((await compose()).envelope.msg, '请先在试卷方案中添加方案');

  // Hardware (point 3): two single choices at any level, and a judgement; more than the bank holds is refused.
  await teacher.data('POST', '/exam/scheme', { taskId, spName: '单选题', quLevel: 3, pointNames: '3', keywords: '', quNumbers: 3, quScores: 5 });
  assert.equal((await compose()).envelope.msg, '方案“单选题”的可用试题不足 3 题');
  const [tooMany] = await teacher.data<Scheme[]>('GET', `/exam/scheme/list?taskId=${taskId}`);
  await teacher.data('DELETE', `/exam/scheme/${tooMany!.schemeId}`);
  await teacher.data('POST', '/exam/scheme', { taskId, spName: '单选题', quLevel: 3, pointNames: '2,3', keywords: '', quNumbers: 2, quScores: 5 });
  await teacher.data('POST', '/exam/scheme', { taskId, spName: '判断题', quLevel: 0, pointNames: '3', keywords: '', quNumbers: 1, quScores: 10 });
  assert.equal(await teacher.data('GET', `/exam/paper/add?num=1&taskid=${taskId}`), '成功生成 1 份试卷');
  const [paperId] = await teacher.data<string[]>('GET', `/exam/paper/getPaperByTaskId?taskId=${taskId}`);

  const paper = await student.data<{ examQuestionList: StudentQuestion[]; educationPaperSchemeList: Array<{ quTitle: string; subtotalScore: string }> }>('GET', `/exam/qu/getPaper?paperId=${paperId}`);
  assert.deepEqual(paper.examQuestionList.map((q) => [q.subjectName, q.content]), [
    ['选择题', '<p>十进制转二进制</p>'],
    ['选择题', '<p>二进制转十六进制</p>'],
    ['选择题', '<p>内存断电后数据丢失</p>'],
  ]);
  assert.deepEqual(paper.examQuestionList[2]!.answerList.map((a) => a.content), ['正确', '错误']);
  assert.deepEqual(paper.educationPaperSchemeList.map((s) => [s.quTitle, String(s.subtotalScore)]), [['单选题', '10'], ['判断题', '10']]);
  await teacher.data('DELETE', `/exam/del/task/${taskId}`);
});

interface SessionRow {
  sessionId: string;
  batch: string;
  allowSubmission: string;
}

test("sessions: checked, given to papers, and what the student's paper carries", async () => {
  const first = await teacher.data<SessionRow[]>('GET', '/exam/session/list?pageNo=1&pageSize=10&taskId=T101');
  assert.equal(first.length, 1, 'the session the paper already had');
  const session = { taskId: 'T101', batch: '2024030514070900042', startTime: '2024-03-05 08:00:00', endTime: '2024-03-05 10:00:00', allowEntry: '15', endAllowEntry: '30', allowSubmission: '20', status: '0' };
  for (const [field, value] of [['endTime', '2024-03-05 08:00:00'], ['allowEntry', 'abc'], ['allowSubmission', '-5'], ['startTime', '20240305']] as const) {
    assert.equal((await teacher.call('POST', '/exam/session', { ...session, [field]: value })).envelope.code, 400, `${field} ${value}`);
  }
  await teacher.data('POST', '/exam/session', session);
  const created = (await teacher.data<SessionRow[]>('GET', '/exam/session/list?pageNo=1&pageSize=10&taskId=T101')).find((s) => s.batch === session.batch)!;
  assert.equal((await teacher.call('POST', '/exam/session/set', { selectedIds: [], rows: [created.sessionId] })).envelope.code, 400);
  await teacher.data('POST', '/exam/session/set', { selectedIds: ['P201'], rows: [created.sessionId] });
  assert.deepEqual(await teacher.data('POST', '/exam/paper/getPaperByTaskIdByType', { taskId: 'T101', rows: [created.sessionId] }), { paperId: ['P201'], selectedIds: ['P201'] });
  const bundle = await student.data<{ educationPaperSession: { allowSubmission: string; startTime: string } }>('GET', '/exam/qu/getPaper?paperId=P201');
  assert.deepEqual([bundle.educationPaperSession.allowSubmission, bundle.educationPaperSession.startTime], ['20', '2024-03-05 08:00:00']);
  await teacher.data('PUT', '/exam/session/updateSessionStatus', { sessionId: created.sessionId, status: '1' });
  assert.deepEqual((await teacher.data<SessionRow[]>('GET', '/exam/session/list?pageNo=1&pageSize=10&taskId=T101&status=1')).map((s) => s.sessionId), [created.sessionId]);
  await teacher.data('DELETE', `/exam/session/${created.sessionId}`);
  assert.equal((await teacher.data<SessionRow[]>('GET', '/exam/session/list?pageNo=1&pageSize=10&taskId=T101')).length, 1);
});

interface CandidateRow {
  id: number;
  className: string;
  batch: string;
}

test('candidates: every student at first, removed and added, given a session of the task and taken off it again', async () => {
  const taskName = `人员设置${process.pid}`;
  await teacher.data('POST', '/exam/task', { taskName, taskSpecialty: '计算机应用', taskType: '1', isTemplate: '1', status: '0' });
  const taskId = (await teacher.data<{ list: Array<{ taskId: string }> }>('GET', `/exam/task/stulist?pageNo=1&pageSize=10&taskName=${encodeURIComponent(taskName)}`)).list[0]!.taskId;
  const candidates = async () => (await teacher.data<{ list: CandidateRow[] }>('GET', `/exam/person/getList?pageNo=1&pageSize=10&taskId=${taskId}`)).list;
  assert.deepEqual((await candidates()).map((c) => [c.id, c.className, c.batch]), [
    [101, '2024级计算机应用1班', ''],
    [102, '2024级计算机应用1班', ''],
    [103, '2024级软件技术2班', ''],
  ]);
  assert.deepEqual(await teacher.data('GET', '/exam/class/getClassName'), [{ className: '2024级计算机应用1班' }, { className: '2024级软件技术2班' }]);
  const search = (query: string) => teacher.data<{ list: Array<{ id: number }> }>('GET', `/exam/person/getSessionStuBySearch?pageNo=1&pageSize=10&${query}`);
  assert.deepEqual((await search(`userType=2&className=${encodeURIComponent('计算机应用')}`)).list.map((s) => s.id), [101, 102]);
  assert.deepEqual((await search('userType=1')).list, []);

  const remove = (studentIds: unknown[]) => teacher.call('DELETE', '/exam/person/removeTaskStu', { studentIds, taskId });
  assert.equal((await remove([])).envelope.code, 400);
  assert.equal((await viewer.call('DELETE', '/exam/person/removeTaskStu', { studentIds: [102], taskId })).envelope.code, 403);
  assert.equal((await remove([102])).envelope.code, 0);
  assert.deepEqual((await candidates()).map((c) => c.id), [101, 103]);
  await teacher.data('POST', '/exam/person/setSessionStu', { studentIds: [102], sessionId: '', batch: '', taskId });
  assert.deepEqual((await candidates()).map((c) => c.id), [101, 102, 103]);

  const batch = '2024030514070900077';
  await teacher.data('POST', '/exam/session', { taskId, batch, startTime: '2024-03-05 08:00:00', endTime: '2024-03-05 10:00:00', allowEntry: '15', endAllowEntry: '30', allowSubmission: '20', status: '0' });
  const [session] = await teacher.data<SessionRow[]>('GET', `/exam/session/list?pageNo=1&pageSize=10&taskId=${taskId}`);
  const assignment = { studentIds: [101, 103], sessionId: session!.sessionId, batch, taskId };
  await teacher.data('POST', '/exam/person/setSessionStu', assignment);
  const inSession = async () =>
    (await teacher.data<{ list: CandidateRow[] }>('GET', `/exam/person/getSessionStu?pageNo=1&pageSize=10&status=0&taskId=${taskId}&sessionId=${session!.sessionId}`)).list;
  assert.deepEqual((await inSession()).map((c) => [c.id, c.batch]), [[101, batch], [103, batch]]);
  assert.deepEqual((await candidates()).map((c) => c.batch), [batch, '', batch]);
  await teacher.data('DELETE', '/exam/person/removeSessionStu', { ...assignment, studentIds: [103] });
  assert.deepEqual((await inSession()).map((c) => c.id), [101]);
  assert.deepEqual((await candidates()).map((c) => c.id), [101, 102, 103], 'taken off a session, still a candidate');
  await teacher.data('DELETE', `/exam/del/task/${taskId}`);
});

test("a new task's parameters start from the defaults (answer files in D:\\KSWJ), and a save keeps what the form does not hold", async () => {
  const taskName = `新任务参数${process.pid}`;
  await teacher.data('POST', '/exam/task', { taskName, taskSpecialty: '计算机应用', taskType: '1', isTemplate: '1', status: '0' });
  const taskId = (await teacher.data<{ list: Array<{ taskId: string }> }>('GET', `/exam/task/stulist?pageNo=1&pageSize=10&taskName=${encodeURIComponent(taskName)}`)).list[0]!.taskId;
  const fresh = await params(taskId);
  assert.deepEqual([fresh.driver, fresh.directory, fresh.usb, fresh.isExamPassword], ['D', 'KSWJ', '1', '1']);
  await teacher.data('PUT', '/exam/param', { taskId, usb: '0' });
  const saved = await params(taskId);
  assert.deepEqual([saved.usb, saved.driver, saved.directory, saved.isFile], ['0', 'D', 'KSWJ', '1']);
  await teacher.data('DELETE', `/exam/del/task/${taskId}`);
});

import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { mapDrivePath } from '../src/paths/drive.js';
import { agentCall, basic, FrameReader, judgePost, ServerClient, startRoom } from './helpers.js';

interface BundleQuestion {
  quId: string;
  quNum: string;
  subjectName: string;
  answerList: Array<{ answerId: string; isRight: string }>;
}

let room: ExamRoom;
before(async () => {
  room = await startRoom();
  room.server.clock.pause();
});
after(() => room.stop());

test('answers recorded on one PC survive packing, upload and a resume on another PC, and are scored', async () => {
  const client = new ServerClient(room.server.url);
  const stuId = String(await client.login());
  const temporaryId = 'a1b2c3d4e5f60718';
  const bundle = await client.data<{ paperId: string; examQuestionList: BundleQuestion[] }>('GET', '/exam/qu/getPaper?paperId=P202');
  const paperId = bundle.paperId;
  await client.data('POST', '/exam/monitor/stuMonitor', { stuId, paperId, taskId: 'T102', ip: '127.0.0.1', temporaryId });
  await client.data('POST', '/tool/startExam', { startTimes: '2700', times: '', taskId: 'T102', delayTime: 0, paperId });

  // PC A: three right choices, one wrong, every question opened, both simulated applications answered.
  const rootA = 'D:\\KSWJ\\2024001\\100001';
  const choices = bundle.examQuestionList.filter((q) => q.subjectName === '选择题');
  const chosen: Record<string, string> = {};
  for (const [i, q] of choices.entries()) {
    const option = q.answerList.find((a) => (i < 3 ? a.isRight === '0' : a.isRight !== '0'))!;
    chosen[q.quId] = option.answerId;
    const body = { filePath: rootA, paperId, stuId, questionId: q.quId, choiceAnswerId: option.answerId, temporaryId };
    assert.equal((await judgePost(room, '/exam/auto/judgementForChoiceToJson', body)).status, 200);
  }
  for (const q of bundle.examQuestionList) {
    await judgePost(room, '/exam/auto/judgementForButtonToJson', { filePath: rootA, paperId, stuId, questionId: q.quId, choiceAnswerId: q.quId });
  }
  const edge = bundle.examQuestionList.find((q) => q.subjectName === 'windows网络设置')!;
  const mail = bundle.examQuestionList.find((q) => q.subjectName === '邮箱')!;
  const dummy = (q: BundleQuestion, folder: string, key: string, value: string | number) => ({
    stuId, paperId, filePath: `${rootA}\\${folder}\\${q.quNum}`, questionId: q.quId, edgeAnswerKeys: key, edgeAnswerValues: value, schoolName: '星河职业学校', temporaryId,
  });
  await judgePost(room, '/exam/auto/judgementForEdgeDummyToJson', dummy(edge, 'windows网络设置', 'maskDisplay', 'true'));
  await judgePost(room, '/exam/auto/judgementForEdgeDummyToJson', dummy(edge, 'windows网络设置', 'protectionLevel', 'balance'));
  await judgePost(room, '/exam/auto/judgementForEdgeDummyToJson', dummy(edge, 'windows网络设置', 'protectionLevel', 'strict'));
  await judgePost(room, '/exam/auto/judgementForEmailDummyToJson', dummy(mail, '邮箱', 'email_write_recipient', 'lecture@example.edu.cn'));
  await judgePost(room, '/exam/auto/judgementForEmailDummyToJson', dummy(mail, '邮箱', 'email_write_subject', '讲座邀请'));

  // Pack and upload as the exam page does.
  const packed = await agentCall(room, 'POST', `/zipfiles?sourceDir=${rootA}`);
  assert.equal(packed.data, `${rootA}.zip`);
  const form = new FormData();
  form.append('file', new Blob([await fs.readFile(mapDrivePath(room.driveRoot, packed.data as string))], { type: 'application/zip' }), '2024001.zip');
  form.append('stuId', stuId);
  form.append('paperId', paperId);
  form.append('temporaryId', temporaryId);
  const upload = await fetch(`${room.server.url}/admin-api/infra/file/upload_stu`, { method: 'POST', headers: client.headers(), body: form });
  const uploaded = (await upload.json()) as { code: number; data: string };
  assert.equal(uploaded.code, 0);

  // PC B: a new sign-in finds the unfinished exam and restores the workspace from the archive.
  const pcB = new ServerClient(room.server.url);
  await pcB.login();
  assert.equal(await pcB.data('GET', '/tool/reStartExamStatus'), `${stuId}_T102_${paperId}`);
  const resume = await pcB.data<{ fileUrl: string; temporaryId: string; wsToken: string; examQuestionList: unknown[] }>('POST', '/tool/reStartExam', { paperId, taskId: 'T102' });
  assert.equal(resume.fileUrl, uploaded.data);
  assert.equal(resume.temporaryId, temporaryId);
  assert.equal(resume.examQuestionList.length, bundle.examQuestionList.length);
  const socket = await FrameReader.open(`${room.server.url.replace('http', 'ws')}/infra/ws?token=${resume.wsToken}`);
  socket.close();

  const rootB = 'D:\\KSWJ\\2024001\\200002';
  const restored = await agentCall(room, 'POST', `/downloadfiles?folderPath=${rootB}&filesurl=${resume.fileUrl}&filename=temp.zip`);
  assert.equal(restored.status, 200);
  await assert.rejects(fs.stat(path.join(mapDrivePath(room.driveRoot, rootB), 'temp.zip')), 'the archive itself is not left in the workspace');

  const ids = { filePath: rootB, stuId, paperId };
  assert.deepEqual((await judgePost(room, '/exam/info/getChoiceInfo', ids)).data, chosen);
  assert.deepEqual((await judgePost(room, '/exam/info/getButtonInfo', ids)).data, bundle.examQuestionList.map((q) => q.quId));
  const edgeInfo = (await judgePost(room, '/exam/info/getEdgeDummyInfo', ids)).data as Array<{ answers: Record<string, string> }>;
  assert.deepEqual(edgeInfo.map((d) => d.answers), [{ maskDisplay: 'true', protectionLevel: 'strict' }]);
  assert.equal(((await judgePost(room, '/exam/info/getEmailDummyInfo', ids)).data as unknown[]).length, 1);

  // The result page judges each type on PC B and asks for the total.
  const judged: Record<string, unknown> = {};
  for (const type of ['Choice', 'Word', 'EdgeDummy', 'EmailDummy']) {
    const r = await judgePost(room, `/exam/auto/judgementFor${type}`, { ...ids, schoolName: '星河职业学校', temporaryId });
    judged[type] = (r.data as { score: number }).score;
  }
  assert.deepEqual(judged, { Choice: 30, Word: 0, EdgeDummy: 20, EmailDummy: 20 });
  const total = await fetch(`${room.judge.url}/exam/auto/getStuSource?stuId=${stuId}&paperId=${paperId}&schoolName=x&temporaryId=${temporaryId}`, {
    headers: { Authorization: basic(room.judgePassword) },
  });
  assert.deepEqual(await total.json(), { data: 70 });

  // The server's score details come from the judge's records inside the uploaded archive.
  const details = await pcB.data<{ stuInfoReqVo: { score: number; trueScore: number }; stuPaperScoreDOList: Array<{ isTrue: number }> }>(
    'GET', `/tool/getStuScoreInfo?stuId=${stuId}&paperId=${paperId}&temporaryId=${temporaryId}`,
  );
  assert.deepEqual([details.stuInfoReqVo.score, details.stuInfoReqVo.trueScore], [70, 100]);
  assert.deepEqual(details.stuPaperScoreDOList.map((r) => r.isTrue), [0, 0, 0, 1, 2, 0, 0]);
});

test('the judge wants the Basic credential of user "exam"; preflights and bad bodies are answered', async () => {
  const call = (authorization?: string) =>
    fetch(`${room.judge.url}/exam/auto/delMysqlConnect`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', ...(authorization ? { Authorization: authorization } : {}) },
      body: '["stu_score"]',
    });
  assert.equal((await call()).status, 401);
  assert.equal((await call(basic('wrong'))).status, 401);
  assert.equal((await call(`Basic ${Buffer.from(`admin:${room.judgePassword}`).toString('base64')}`)).status, 401);
  assert.deepEqual(await (await call(basic(room.judgePassword))).json(), { data: ['stu_score'] });
  const preflight = await fetch(`${room.judge.url}/exam/auto/judgementForChoiceToJson`, {
    method: 'OPTIONS',
    headers: { Origin: 'app://localhost', 'Access-Control-Request-Method': 'POST', 'Access-Control-Request-Headers': 'authorization,content-type' },
  });
  assert.equal(preflight.status, 204);
  const missing = await judgePost(room, '/exam/auto/judgementForChoiceToJson', { filePath: 'D:\\KSWJ\\x', paperId: 'P202' });
  assert.equal(missing.status, 400);
  const escape = await judgePost(room, '/exam/info/getChoiceInfo', { filePath: 'D:\\..\\..', stuId: '101', paperId: 'P202' });
  assert.equal(escape.status, 400);
});

test('the judge’s watch sockets carry the alerts and all-clears', async () => {
  const usb = await FrameReader.open(`${room.judge.url.replace('http', 'ws')}/usb?enable=0`);
  const share = await FrameReader.open(`${room.judge.url.replace('http', 'ws')}/file?enable=0`);
  try {
    room.judge.signal('usb');
    room.judge.signal('usb', true);
    room.judge.signal('file');
    assert.deepEqual([await usb.next(1), await usb.next(2)].map((t) => [t.includes('检测到') && t.includes('U盘'), t.includes('CLOSEUSB')]), [[true, false], [false, true]]);
    const alert = await share.next(1);
    assert.ok(alert.includes('检测到') && alert.includes('文件共享'));
  } finally {
    usb.close();
    share.close();
  }
});

import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { localFileName } from '../src/agent/naming.js';
import { parseRawQuery } from '../src/agent/rawQuery.js';
import type { ExamRoom } from '../src/index.js';
import { unzipBuffer } from '../src/shared/zip.js';
import { agentCall, startRoom } from './helpers.js';

let room: ExamRoom;
before(async () => {
  room = await startRoom();
});
after(() => room.stop());

test('downloaded files are named by the file name and the URL’s last extension, else the URL’s last segment', () => {
  const cases: Array<[string, string, string]> = [
    ['http://h:1/materials/report.v2.docx', '素材', '素材.docx'],
    ['http://h:1/materials/report.v2.docx', '', 'report.v2.docx'],
    ['http://h:1/materials/sum.c', '', 'sum.c'],
    ['http://h:1/materials/index.htm', 'index', 'index.htm'],
    ['http://h:1/materials/%E7%B4%A0.txt', '', '素.txt'],
    ['http://h:1/materials/noext', 'name', 'name'],
  ];
  for (const [url, name, expected] of cases) assert.equal(localFileName(url, name), expected, `${url} + "${name}"`);
});

test('raw parameters keep Windows paths and URLs whole', () => {
  const raw = 'folderPath=D:\\KSWJ\\2024001\\123456\\%E6%96%87%E5%AD%97\\8&filesurl=http://h:1/a.zip?x=1&y=2&filename=a+b';
  const q = parseRawQuery(raw, ['folderPath', 'filesurl', 'filename']);
  assert.deepEqual([...q.entries()], [
    ['folderPath', ['D:\\KSWJ\\2024001\\123456\\文字\\8']],
    ['filesurl', ['http://h:1/a.zip?x=1&y=2']],
    ['filename', ['a+b']],
  ]);
});

test('a material is fetched into the mapped workspace folder under the naming rule', async () => {
  const folder = 'D:\\KSWJ\\2024001\\111111\\文字\\8';
  const url = `${room.server.url}/materials/report.v2.docx`;
  const answer = await agentCall(room, 'POST', `/downloadfiles?folderPath=${folder}&filesurl=${url}&filename=素材`);
  assert.deepEqual(answer, { status: 200, data: `${folder}\\素材.docx` });
  const saved = await fs.readFile(path.join(room.driveRoot, 'D', 'KSWJ', '2024001', '111111', '文字', '8', '素材.docx'));
  assert.deepEqual(saved, room.catalogue.materials.get('report.v2.docx')!.data);
  const missing = await agentCall(room, 'POST', `/downloadfiles?folderPath=${folder}&filesurl=${room.server.url}/materials/none.docx&filename=`);
  assert.equal(missing.status, 502);
  const escaping = await agentCall(room, 'POST', `/downloadfiles?folderPath=D:\\..\\x&filesurl=${url}&filename=`);
  assert.equal(escaping.status, 400);
});

test('packing writes <root>.zip beside the root and answers exactly that path', async () => {
  const root = 'D:\\KSWJ\\2024002\\222222';
  const base = path.join(room.driveRoot, 'D', 'KSWJ', '2024002', '222222');
  await fs.mkdir(path.join(base, '编程题', '4'), { recursive: true });
  await fs.writeFile(path.join(base, '编程题', '4', 'sum.c'), 'int main(){}');
  const answer = await agentCall(room, 'POST', `/zipfiles?sourceDir=${root}`);
  assert.deepEqual(answer, { status: 200, data: `${root}.zip` });
  const entries = await unzipBuffer(await fs.readFile(`${base}.zip`));
  assert.deepEqual(entries.map((e) => [e.name, e.data.toString()]), [['编程题/4/sum.c', 'int main(){}']]);
  assert.equal((await agentCall(room, 'POST', '/zipfiles?sourceDir=D:\\KSWJ\\nobody')).status, 404);
});

test('running programs are what the test sets; stopping removes them by lower-cased name', async () => {
  room.agent.setRunningApps(['explorer.exe', 'QQ.exe', { name: 'WeChat.exe' }, { message: 'notepad.exe' }]);
  assert.deepEqual(JSON.parse((await agentCall(room, 'GET', '/allapps')).data as string), ['explorer.exe', 'QQ.exe', { name: 'WeChat.exe' }, { message: 'notepad.exe' }]);
  await agentCall(room, 'GET', '/stopallapps?app=qq.exe&app=wechat.exe');
  assert.deepEqual(room.agent.running, ['explorer.exe', { message: 'notepad.exe' }]);
});

test('start records the application, refuses missing files; check, address, services and the judge start', async () => {
  assert.equal((await agentCall(room, 'GET', `/start?file=${encodeURIComponent('D:\\KSWJ\\2024001\\111111\\文字\\8\\素材.docx')}&path=WPS`)).status, 200);
  assert.equal(room.agent.started.at(-1)?.path, 'WPS');
  assert.equal((await agentCall(room, 'GET', `/start?file=${encodeURIComponent('D:\\nothing.docx')}&path=WPS`)).status, 404);
  room.agent.unstartable.add('navicat');
  assert.equal((await agentCall(room, 'GET', '/start?path=navicat&dbName=stu_score')).status, 500);
  assert.deepEqual(JSON.parse((await agentCall(room, 'GET', '/check?ip=127.0.0.1&taskId=T101')).data as string), ['Dev-C++:True', 'WPS:True', 'Navicat:True', 'Edge:True', 'Photoshop:True']);
  assert.equal((await agentCall(room, 'GET', '/getipv4address')).data, '127.0.0.1');
  await agentCall(room, 'GET', '/screen/start');
  await agentCall(room, 'GET', '/key/start');
  await agentCall(room, 'GET', '/screen/stop');
  assert.deepEqual(room.agent.services, { screen: false, key: true });
  const res = 'C:\\Program Files\\Kestrova';
  assert.equal((await agentCall(room, 'GET', `/openjudgement?exepath=${res}\\judgement\\judgement.exe&workingdirectory=${res}\\judgement&type=2&ip=127.0.0.1`)).data, 'success');
  await room.judge.double.refuseConnections();
  try {
    assert.match(String((await agentCall(room, 'GET', `/openjudgement?exepath=${res}\\judgement\\judgement.exe&workingdirectory=${res}\\judgement&type=2&ip=127.0.0.1`)).data), /^判分服务启动失败/);
  } finally {
    await room.judge.double.acceptConnections();
  }
});

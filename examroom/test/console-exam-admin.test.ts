import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

interface TaskRow {
  taskId: string;
  taskName: string;
  taskSpecialty: string;
  taskType: string;
  isTemplate: string;
  status: string;
}
interface StudentTask {
  taskId: string;
  taskName: string;
}

let room: ExamRoom;
let admin: ServerClient;
let teacher: ServerClient;
let viewer: ServerClient;
let student: ServerClient;
before(async () => {
  room = await startRoom();
  [admin, teacher, viewer, student] = [0, 1, 2, 3].map(() => new ServerClient(room.server.url)) as [ServerClient, ServerClient, ServerClient, ServerClient];
  await Promise.all([admin.login('admin', 'admin123'), teacher.login('teacher', 'teacher123'), viewer.login('viewer', 'viewer123'), student.login()]);
});
after(() => room.stop());

const tasks = (client: ServerClient, query: string) => client.data<{ list: TaskRow[]; total: number }>('GET', `/exam/task/stulist?pageNo=1&pageSize=100&${query}`);
const studentTasks = (taskType: number) => student.data<{ list: StudentTask[] }>('GET', `/exam/task/stulist?pageNo=1&pageSize=10&taskType=${taskType}`);
const newTask = (taskName: string, extra: Record<string, unknown> = {}) => ({
  taskName, taskSpecialty: '计算机应用', taskType: '1', isTemplate: '1', status: '0', updateTime: '', updateBy: '', deptId: '', userId: '', ...extra,
});

test('a task created through the console is listed for teachers by type and offered to students; disabling hides it', async () => {
  assert.equal(await teacher.data('POST', '/exam/task', newTask('期中考试（新建）')), '新增成功');
  const mine = (await tasks(teacher, `taskType=1&taskName=${encodeURIComponent('期中')}`)).list;
  assert.deepEqual(mine.map((t) => [t.taskName, t.taskType, t.isTemplate, t.status]), [['期中考试（新建）', '1', '1', '0']]);
  const created = mine[0]!;
  assert.ok((await studentTasks(1)).list.some((t) => t.taskId === created.taskId), 'the student sees the new task');

  await teacher.data('PUT', '/exam/task/updateTaskStatus', { taskId: created.taskId, status: '1' });
  assert.deepEqual((await tasks(teacher, 'taskType=1&status=1')).list.map((t) => t.taskId), [created.taskId]);
  assert.ok(!(await studentTasks(1)).list.some((t) => t.taskId === created.taskId), 'a disabled task is not offered');

  assert.equal(await teacher.data('PUT', '/exam/task', { ...newTask('期中考试（改名）'), taskId: created.taskId }), '修改成功');
  assert.ok((await studentTasks(1)).list.some((t) => t.taskName === '期中考试（改名）'));
});

test('task filters: type, template, name, creation range; students keep their own rows', async () => {
  const practice = await tasks(admin, 'taskType=0');
  assert.deepEqual(practice.list.map((t) => t.taskId), ['T102']);
  assert.deepEqual((await tasks(admin, 'isTemplate=0')).list.map((t) => t.taskName), ['办公软件综合练习']);
  const none = await tasks(admin, `createTime%5B0%5D=${encodeURIComponent('2001-01-01 00:00:00')}&createTime%5B1%5D=${encodeURIComponent('2001-01-02 23:59:59')}`);
  assert.equal(none.total, 0);
  const own = (await studentTasks(0)).list[0] as StudentTask & { count?: number };
  assert.equal(own.taskId, 'T102');
  assert.ok('count' in own && !('isTemplate' in own), 'student rows are as before');
});

test('refusals: rights, missing fields, students, unknown ids in a batch delete nothing', async () => {
  const cases: Array<[ServerClient, string, string, unknown, number, RegExp]> = [
    [viewer, 'POST', '/exam/task', newTask('x'), 403, /system:sms-channel:create/],
    [viewer, 'DELETE', '/exam/del/task/T101', undefined, 403, /system:sms-channel:delete/],
    [teacher, 'POST', '/exam/task', newTask(''), 400, /任务名称不能为空/],
    [teacher, 'POST', '/exam/task', newTask('x', { isTemplate: '' }), 400, /请选择是否为模板/],
    [teacher, 'POST', '/exam/task', newTask('x', { status: '7' }), 400, /请选择是否启用/],
    [student, 'POST', '/exam/task', newTask('x'), 403, /学生账号/],
    [teacher, 'DELETE', '/exam/task/T101,T999', undefined, 404, /T999/],
  ];
  for (const [client, method, path, body, code, message] of cases) {
    const { envelope } = await client.call(method, path, body);
    assert.equal(envelope.code, code, `${method} ${path}`);
    assert.match(envelope.msg, message);
  }
  assert.ok((await tasks(admin, 'taskType=1')).list.some((t) => t.taskId === 'T101'), 'T101 survived the refused batch');
});

test('deleting one task and a batch of tasks', async () => {
  for (const name of ['删A', '删B', '删C']) await teacher.data('POST', '/exam/task', newTask(name, { taskType: '2' }));
  const ids = (await tasks(teacher, `taskType=2&taskName=${encodeURIComponent('删')}`)).list.map((t) => t.taskId);
  assert.equal(ids.length, 3);
  await teacher.data('DELETE', `/exam/del/task/${ids[0]}`);
  await teacher.data('DELETE', `/exam/task/${ids.slice(1).join(',')}`);
  assert.equal((await tasks(teacher, `taskName=${encodeURIComponent('删')}`)).total, 0);
});

test('a template copies the chosen parts into a new task', async () => {
  const reply = await teacher.data<string>('POST', '/exam/task/submitSelection', { taskId: 'T102', options: ['1', '2'] });
  assert.match(reply, /办公软件综合练习（副本）/);
  const copy = (await tasks(teacher, `taskName=${encodeURIComponent('副本')}`)).list[0]!;
  assert.deepEqual([copy.taskType, copy.isTemplate], ['0', '1']);
  const papers = room.catalogue.papersOf(copy.taskId);
  assert.equal(papers.length, 2);
  assert.ok(papers.every((p) => p.schemes.length > 0 && Object.keys(p.param).length === 0 && p.session === undefined));
  const notTemplate = await teacher.call('POST', '/exam/task/submitSelection', { taskId: 'T101', options: ['1'] });
  assert.match(notTemplate.envelope.msg, /不是模板/);
});

test('catalogue look-ups of the scheme step and the question count', async () => {
  assert.ok((await teacher.data<string[]>('GET', '/exam/task/getSpeciality')).includes('计算机应用'));
  assert.ok((await teacher.data<string[]>('GET', '/exam/task/getCourse')).includes('单选题'));
  assert.ok((await teacher.data<string[]>('GET', '/exam/task/getKeywords')).includes('循环'));
  const points = await teacher.data<Array<{ spId: number; parentId: number }>>('GET', `/exam/task/getPoints?name=${encodeURIComponent('计算机应用')}`);
  assert.ok(points.some((p) => p.spId === 2 && p.parentId === 1));
  const count = (body: Record<string, unknown>) => teacher.data<number>('POST', '/exam/task/getQuestionCount', { taskSpecialty: '计算机应用', pointIds: [], keyword: [], ...body });
  const cases: Array<[Record<string, unknown>, number]> = [
    [{ spName: '单选题', quLevel: 3 }, 3],
    [{ spName: '单选题', quLevel: 0 }, 2],
    [{ spName: 'C语言程序设计题', quLevel: 3, pointIds: ['8'] }, 3],
    [{ spName: 'C语言程序设计题', quLevel: 2, keyword: ['判断'] }, 1],
    // The disabled question (条件格式) is not available.
    [{ spName: 'Excel操作题', quLevel: 3 }, 1],
  ];
  for (const [body, expected] of cases) assert.equal(await count(body), expected, JSON.stringify(body));
});

test('question list: tree filters, quId, create with point names, status; specialty tree and menus', async () => {
  const list = (query: string) => teacher.data<{ list: Array<Record<string, unknown>>; total: number }>('GET', `/exam/question/list?pageNo=1&pageSize=100&${query}`);
  const q = (o: Record<string, string>) => new URLSearchParams(o).toString();
  assert.equal((await list(q({ specialtyName: '网络技术', courseName: '', subjectName: '' }))).total, 2);
  const loops = await list(q({ specialtyName: '计算机应用', courseName: 'C语言程序设计', subjectName: '循环结构' }));
  assert.deepEqual(loops.list.map((r) => r.chapteridDictText), ['求 1 到 100 的和', '打印九九乘法表', '求素数']);
  assert.equal(loops.list[0]!.quId, loops.list[0]!.id);
  const id = await teacher.data<number>('POST', '/exam/question/create', {
    chapteridDictText: '数组求最大值', spName: 'C语言程序设计题', quLevel: 1, status: 0, specialtyName: '计算机应用', quBankName: 'C语言程序设计', subjectName: '循环结构', pointIds: [7, 8],
  });
  const created = await teacher.data<Record<string, unknown>>('GET', `/exam/question/get?id=${id}`);
  assert.deepEqual([created.pointNames, created.nickname], ['程序设计,循环语句', '陈老师']);
  await teacher.data('PUT', '/exam/question/update-status', { id, status: 1 });
  assert.equal((await teacher.data<Record<string, unknown>>('GET', `/exam/question/get?id=${id}`)).status, 1);
  const tree = await teacher.data<Array<{ id: number; parentId: number }>>('GET', '/system/user/getSpeciatListByUser');
  assert.ok(tree.some((n) => n.id === 121 && n.parentId === 12));
  const menus = await teacher.data<{ menus: Array<{ path: string; children?: Array<{ component: string }> }> }>('GET', '/system/auth/get-permission-info');
  const components = menus.menus.flatMap((m) => m.children ?? []).map((c) => c.component);
  for (const c of ['task/exam/index', 'task/collegeexam/index', 'task/trans/index', 'paper/question/index']) assert.ok(components.includes(c), c);
  const refused = await viewer.call('POST', '/exam/question/create', { chapteridDictText: 'x' });
  assert.equal(refused.envelope.code, 403);
});

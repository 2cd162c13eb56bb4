import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import ExcelJS from 'exceljs';
import type { ExamRoom } from '../src/index.js';
import { ServerClient, startRoom } from './helpers.js';

interface Post {
  id: number;
  name: string;
  code: string;
  sort: number;
  status: number;
  remark: string;
  createTime: number;
}

let room: ExamRoom;
let admin: ServerClient;
before(async () => {
  room = await startRoom();
  admin = new ServerClient(room.server.url);
  await admin.login('admin', 'admin123');
});
after(() => room.stop());

const page = (query: string) => admin.data<{ list: Post[]; total: number }>('GET', `/system/post/page?${query}`);
const two = (n: number) => String(n).padStart(2, '0');
const day = (ms: number) => {
  const d = new Date(ms);
  return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
};

test('pages of posts: pageNo and pageSize cut the sorted rows, total counts every match', async () => {
  const all = await page('pageNo=1&pageSize=100');
  assert.ok(all.total > 20, `enough posts for three pages, got ${all.total}`);
  assert.equal(all.list.length, all.total);
  const third = await page('pageNo=3&pageSize=10');
  assert.deepEqual(third.list.map((p) => p.id), all.list.slice(20, 30).map((p) => p.id));
  assert.equal(third.total, all.total);
  const beyond = await page('pageNo=9&pageSize=10');
  assert.deepEqual([beyond.list.length, beyond.total], [0, all.total]);
  assert.ok(all.list.some((p) => p.status === 1) && all.list.some((p) => p.status === 0), 'both statuses');
});

test('filters: dictionary value exactly, texts by substring, a time range by name[0]/name[1] with both ends in', async () => {
  const all = (await page('pageNo=1&pageSize=100')).list;
  const disabled = await page('pageNo=1&pageSize=100&status=1');
  assert.deepEqual(disabled.list.map((p) => p.name), all.filter((p) => p.status === 1).map((p) => p.name));
  const teachers = await page(`pageNo=1&pageSize=100&name=${encodeURIComponent('教师')}`);
  assert.deepEqual(teachers.list.map((p) => p.name).sort(), ['专业教师', '临时代课教师', '实训指导教师'].sort());
  const byCode = await page('pageNo=1&pageSize=100&code=admin');
  assert.deepEqual(byCode.list.map((p) => p.code).sort(), ['lab_admin', 'network_admin']);

  // Sample posts were made one a day: three whole days hold exactly three posts.
  const sorted = [...all].sort((a, b) => a.createTime - b.createTime);
  const [first, , third] = [sorted[4]!, sorted[5]!, sorted[6]!];
  const range = `createTime%5B0%5D=${encodeURIComponent(`${day(first.createTime)} 00:00:00`)}&createTime%5B1%5D=${encodeURIComponent(`${day(third.createTime)} 23:59:59`)}`;
  const inRange = await page(`pageNo=1&pageSize=100&${range}`);
  assert.deepEqual(inRange.list.map((p) => p.id).sort((a, b) => a - b), [sorted[4]!.id, sorted[5]!.id, sorted[6]!.id].sort((a, b) => a - b));
  const bad = await admin.call('GET', '/system/post/page?pageNo=1&pageSize=10&createTime%5B0%5D=yesterday');
  assert.equal(bad.envelope.code, 400);
  assert.match(bad.envelope.msg, /时间范围无效/);
});

test('bad paging parameters answer an envelope error, not a page', async () => {
  for (const query of ['pageNo=0&pageSize=10', 'pageNo=1&pageSize=0', 'pageNo=1&pageSize=500', 'pageNo=x&pageSize=10']) {
    const { status, envelope } = await admin.call('GET', `/system/post/page?${query}`);
    assert.deepEqual([status, envelope.code], [200, 400], query);
    assert.notEqual(envelope.msg, '');
  }
});

test('create: missing required fields and a taken code are refused with a message; a valid post is stored', async () => {
  const cases: Array<[Record<string, unknown>, number, string]> = [
    [{ code: 'x1', status: 0 }, 400, '岗位名称不能为空'],
    [{ name: '实习生', status: 0 }, 400, '岗位编码不能为空'],
    [{ name: '实习生', code: 'intern' }, 400, '岗位状态不能为空'],
    [{ name: '实习生', code: 'principal', status: 0 }, 409, '已经存在该编码的岗位'],
    [{ name: '实习生', code: 'intern', status: 7 }, 400, '状态的取值无效：7（可选 0、1）'],
    [{ name: '实习生', code: 'intern', status: 0, sort: 'first' }, 400, '岗位顺序必须是数字，收到 "first"'],
  ];
  for (const [body, code, msg] of cases) {
    const { envelope } = await admin.call('POST', '/system/post/create', body);
    assert.deepEqual([envelope.code, envelope.msg], [code, msg], JSON.stringify(body));
  }
  const id = await admin.data<number>('POST', '/system/post/create', { name: '实习生', code: 'intern', sort: 99, status: 0, remark: '暑期' });
  const stored = await admin.data<Post>('GET', `/system/post/get?id=${id}`);
  assert.deepEqual({ ...stored, createTime: typeof stored.createTime }, { id, name: '实习生', code: 'intern', sort: 99, status: 0, remark: '暑期', createTime: 'number' });
  assert.equal(await admin.data('PUT', '/system/post/update', { ...stored, remark: '寒假' }), true);
  assert.equal((await admin.data<Post>('GET', `/system/post/get?id=${id}`)).remark, '寒假');
  const clash = await admin.call('PUT', '/system/post/update', { ...stored, code: 'teacher' });
  assert.deepEqual([clash.envelope.code, clash.envelope.msg], [409, '已经存在该编码的岗位']);
});

test('update-status changes only the status; an unknown record is refused', async () => {
  const before = await admin.data<Post>('GET', '/system/post/get?id=2');
  assert.equal(await admin.data('PUT', '/system/post/update-status', { id: 2, status: 1 }), true);
  assert.deepEqual(await admin.data<Post>('GET', '/system/post/get?id=2'), { ...before, status: 1 });
  const missing = await admin.call('PUT', '/system/post/update-status', { id: 9999, status: 0 });
  assert.deepEqual([missing.envelope.code, missing.envelope.msg], [404, '岗位不存在（编号 9999）']);
});

test('delete and delete-list remove records; a list with an unknown id deletes nothing', async () => {
  const ids = await Promise.all(['甲', '乙', '丙'].map((n, i) => admin.data<number>('POST', '/system/post/create', { name: `删除测试${n}`, code: `del_${i}`, status: 0 })));
  const refused = await admin.call('DELETE', `/system/post/delete-list?ids=${ids[0]},9999`);
  assert.equal(refused.envelope.code, 404);
  assert.equal((await admin.call('GET', `/system/post/get?id=${ids[0]}`)).envelope.code, 0, 'nothing was deleted');
  assert.equal(await admin.data('DELETE', `/system/post/delete-list?ids=${ids[0]},${ids[1]}`), true);
  assert.equal(await admin.data('DELETE', `/system/post/delete?id=${ids[2]}`), true);
  for (const id of ids) assert.equal((await admin.call('GET', `/system/post/get?id=${id}`)).envelope.code, 404);
  assert.equal((await admin.call('DELETE', '/system/post/delete-list?ids=1,x')).envelope.code, 400);
});

test('export-excel answers a spreadsheet of every matching row with its file name', async () => {
  const response = await fetch(`${room.server.url}/admin-api/system/post/export-excel?status=1&pageNo=1&pageSize=10`, { headers: admin.headers() });
  assert.equal(response.headers.get('content-type'), 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet');
  assert.match(response.headers.get('content-disposition') ?? '', /filename\*=UTF-8''%E5%B2%97%E4%BD%8D%E5%88%97%E8%A1%A8\.xlsx/);
  const workbook = new ExcelJS.Workbook();
  await workbook.xlsx.load(Buffer.from(await response.arrayBuffer()) as unknown as ExcelJS.Buffer);
  const sheet = workbook.getWorksheet('岗位列表')!;
  const values = sheet.getSheetValues().filter(Boolean).map((row) => (row as unknown[]).slice(1));
  const disabled = (await page('pageNo=1&pageSize=100&status=1')).list;
  assert.deepEqual(values[0], ['岗位编号', '岗位名称', '岗位编码', '岗位顺序', '状态', '岗位备注', '创建时间']);
  assert.deepEqual(values.slice(1).map((r) => [r[0], r[1], r[4]]), disabled.map((p) => [p.id, p.name, '关闭']));
});

test('rights: each action needs <module>:<entity>:<action>; simple lists need only a sign-in', async () => {
  const viewer = new ServerClient(room.server.url);
  await viewer.login('viewer', 'viewer123');
  assert.equal((await viewer.call('GET', '/system/post/page?pageNo=1&pageSize=10')).envelope.code, 0);
  const cases: Array<[string, string, unknown, string]> = [
    ['POST', '/system/post/create', { name: 'n', code: 'c', status: 0 }, 'system:post:create'],
    ['DELETE', '/system/post/delete?id=1', undefined, 'system:post:delete'],
    ['PUT', '/system/post/update-status', { id: 1, status: 1 }, 'system:post:update'],
    ['GET', '/system/post/export-excel', undefined, 'system:post:export'],
    ['GET', '/system/dept/list', undefined, 'system:dept:query'],
  ];
  for (const [method, path, body, right] of cases) {
    const { envelope } = await viewer.call(method, path, body);
    assert.deepEqual([envelope.code, envelope.msg], [403, `没有该操作权限（需要 ${right}）`], path);
  }
  const users = await viewer.data<Array<Record<string, unknown>>>('GET', '/system/user/simple-list');
  assert.deepEqual(Object.keys(users[0]!), ['id', 'nickname', 'avatar', 'deptId']);
  const depts = await viewer.data<Array<Record<string, unknown>>>('GET', '/system/dept/simple-list');
  assert.deepEqual(Object.keys(depts[0]!), ['id', 'name', 'parentId']);
  assert.ok(!depts.some((d) => d.name === '后勤处'), 'disabled departments are not offered');
  const anonymous = new ServerClient(room.server.url);
  assert.equal((await anonymous.call('GET', '/system/post/page')).envelope.code, 401);
});

test('the department tree is read whole; faults reach console paths as any other', async () => {
  const teacher = new ServerClient(room.server.url);
  await teacher.login('teacher', 'teacher123');
  const depts = await teacher.data<Array<{ id: number; parentId: number; status: number }>>('GET', '/system/dept/list?status=0');
  assert.ok(depts.some((d) => d.parentId === 0) && depts.some((d) => d.parentId === 102));
  assert.ok(depts.every((d) => d.status === 0));
  assert.equal((await teacher.call('GET', '/system/dept/page')).envelope.code, 404, 'a tree has no page');

  room.server.faults.add({ path: '/admin-api/system/post/page', action: { kind: 'envelope', code: 500, msg: '数据库忙' }, times: 1 });
  const failed = await teacher.call('GET', '/system/post/page?pageNo=1&pageSize=10');
  assert.deepEqual([failed.envelope.code, failed.envelope.msg], [500, '数据库忙']);
  assert.equal((await teacher.call('GET', '/system/post/page?pageNo=1&pageSize=10')).envelope.code, 0);
  assert.ok(room.server.log.find('/admin-api/system/post/page', 'GET').length >= 2, 'console requests are logged');
});

test('permission info of console accounts: rights, roles and a menu tree naming each page', async () => {
  type Menu = { path: string; component: string | null; componentName: string | null; children?: Menu[] };
  const info = await admin.data<{ permissions: string[]; roles: string[]; user: { id: number; nickname: string }; menus: Menu[] }>('GET', '/system/auth/get-permission-info');
  assert.deepEqual([info.permissions, info.roles, info.user.id], [['*:*:*'], ['super_admin'], 1]);
  const pages = info.menus.flatMap((m) => (m.children ?? []).map((c) => [`${m.path}/${c.path}`, c.component, c.componentName]));
  // The console areas add pages of their own (areas/); these are the kit's and exam administration's.
  const kitPages = new Set(['/system/post', '/dashboard', '/sign-in', '/exception', '/report', '/task', '/paper']);
  assert.deepEqual(pages.filter(([path]) => [...kitPages].some((prefix) => String(path).startsWith(`${prefix}/`) || path === prefix)), [
    ['/system/post', 'system/post/index', 'SystemPost'],
    ['/dashboard/workplace', 'Home/Index', 'Home'],
    ['/dashboard/analysis', 'Home/Index2', 'Home2'],
    ['/sign-in/login', 'Login old/Login', 'Login'],
    ['/sign-in/social-login', 'Login old/SocialLogin', 'SocialLogin'],
    ['/sign-in/sso', 'Login old/Login', 'SSOLogin'],
    ['/exception/403', 'exception/403', 'Exception403'],
    ['/exception/404', 'exception/404', 'Exception404'],
    ['/report/goview', 'report/goview/index', 'GoView'],
    ['/report/jmreport', 'report/jmreport/index', 'JimuReport'],
    ['/task/exam', 'task/exam/index', 'TaskExam'],
    ['/task/collegeexam', 'task/collegeexam/index', 'TaskCollegeExam'],
    ['/task/trans', 'task/trans/index', 'TaskTrans'],
    ['/paper/question', 'paper/question/index', 'PaperQuestion'],
  ]);
  const student = new ServerClient(room.server.url);
  await student.login();
  const studentInfo = await student.data<{ menus: Array<{ children: Array<{ id: number }> }> }>('GET', '/system/auth/get-permission-info');
  assert.deepEqual(studentInfo.menus[0]!.children.map((c) => c.id), [5016, 5017, 5022, 5023, 5024], 'the student keeps the home cards');
  const studentPosts = await student.call('GET', '/system/post/page');
  assert.equal(studentPosts.envelope.code, 403);
  const adminPaper = await admin.call('GET', '/exam/paper/stulist?taskId=T101');
  assert.deepEqual([adminPaper.envelope.code, adminPaper.envelope.msg], [403, '该接口仅供学生账号使用'], 'no token refresh round for a console account');
});

test('the department tree keeps its shape: a parent must exist, cannot lie below the record, and cannot go while it has children', async () => {
  const orphan = await admin.call('POST', '/system/dept/create', { name: '新部门', parentId: 999, sort: 1, status: 0 });
  assert.deepEqual([orphan.envelope.code, orphan.envelope.msg], [400, '父级部门不存在']);
  const id = await admin.data<number>('POST', '/system/dept/create', { name: '新部门', parentId: 102, sort: 5, status: 0 });
  const dept = await admin.data<Record<string, unknown>>('GET', `/system/dept/get?id=${id}`);
  const loop = await admin.call('PUT', '/system/dept/update', { ...dept, id: 102, name: '信息工程系', parentId: id });
  assert.deepEqual([loop.envelope.code, loop.envelope.msg], [400, '不能设置自己的子部门为父部门']);
  const parent = await admin.call('DELETE', '/system/dept/delete?id=102');
  assert.deepEqual([parent.envelope.code, parent.envelope.msg], [400, '存在子部门，无法删除']);
  assert.equal(await admin.data('DELETE', `/system/dept/delete?id=${id}`), true);
});

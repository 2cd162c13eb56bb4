import type { Student } from '../../data/types.js';
import type { ConsoleAccount } from '../accounts.js';
import type { Row, TableDescriptor } from '../types.js';

/** Users besides the sign-in accounts, so that pickers and lists have some choice. */
const STAFF: Array<Omit<Row, 'id'> & { id: number }> = [
  { id: 4, username: 'liwei', nickname: '李伟', deptId: 104, postIds: [7], sex: 1, mobile: '13800000004', email: 'liwei@xinghe.edu.cn', status: 0 },
  { id: 5, username: 'zhaomin', nickname: '赵敏', deptId: 101, postIds: [11], sex: 2, mobile: '13800000005', email: 'zhaomin@xinghe.edu.cn', status: 0 },
  { id: 6, username: 'sunhao', nickname: '孙浩', deptId: 105, postIds: [10], sex: 1, mobile: '13800000006', email: 'sunhao@xinghe.edu.cn', status: 0 },
  { id: 7, username: 'zhoujie', nickname: '周洁', deptId: 106, postIds: [22], sex: 2, mobile: '13800000007', email: '', status: 1 },
  ...([
    ['wangfang', '王芳', 103], ['liuyang', '刘洋', 103], ['chenlu', '陈露', 104], ['yangfan', '杨帆', 104],
    ['huangli', '黄丽', 101], ['zhaolei', '赵磊', 102], ['wuxia', '吴霞', 103], ['xuqiang', '徐强', 104],
    ['sunli', '孙莉', 105], ['majun', '马军', 102], ['zhuhong', '朱红', 101], ['hulin', '胡林', 103],
    ['guoping', '郭平', 104], ['linxue', '林雪', 105], ['heming', '何明', 102], ['gaoyan', '高燕', 103],
  ] as const).map(([username, nickname, deptId], index) => ({
    id: 8 + index, username, nickname, deptId, postIds: [], sex: index % 2 === 0 ? 1 : 2,
    mobile: `1390000${String(1000 + index)}`, email: `${username}@xinghe.edu.cn`, status: 0,
  })),
];

/** Staff in the role 教务主任 (role 5), who may be bound to the mall's pick-up stores. */
const ACADEMIC_DIRECTORS = [4, 5, 8, 9, 12];

/** Ids of the console accounts' roles in the role table. */
const ROLE_IDS: Readonly<Record<string, number>> = { super_admin: 1, teacher: 2, viewer: 3, common: 4 };

const USER_FIELDS: TableDescriptor['fields'] = [
  { name: 'username', label: '用户名称', type: 'text', required: '用户名称不能为空', unique: '用户账号已经存在' },
  { name: 'nickname', label: '用户昵称', type: 'text', required: '用户昵称不能为空' },
  { name: 'deptId', label: '部门', type: 'number' },
  { name: 'postIds', label: '岗位', type: 'list', defaultValue: [] },
  { name: 'email', label: '邮箱', type: 'text' },
  { name: 'mobile', label: '手机号码', type: 'text', unique: '手机号已经存在' },
  { name: 'sex', label: '用户性别', type: 'dict', dict: 'system_user_sex' },
  { name: 'avatar', label: '头像', type: 'text', noExport: true },
  { name: 'status', label: '状态', type: 'dict', dict: 'common_status', defaultValue: 0 },
  { name: 'remark', label: '备注', type: 'text' },
  // "0" console staff (the user page lists these), "2" students (the candidates' picker and its export).
  { name: 'userType', label: '用户类型', type: 'text', defaultValue: '0', noExport: true },
  { name: 'roleIds', label: '角色', type: 'list', defaultValue: [], noExport: true },
];

/** The user table: the console accounts, the students and a few more staff. */
export function userTable(accounts: readonly ConsoleAccount[], students: readonly Student[]): TableDescriptor {
  return {
    prefix: '/system/user',
    noun: '用户',
    exportName: '用户数据',
    fields: USER_FIELDS,
    filters: [
      { name: 'username', kind: 'contains' },
      { name: 'mobile', kind: 'contains' },
      { name: 'status', kind: 'equal' },
      { name: 'deptId', kind: 'equal' },
      { name: 'createTime', kind: 'range' },
      { name: 'userType', kind: 'equal' },
      { name: 'roleId', kind: 'includes', field: 'roleIds' },
    ],
    actions: ['page', 'simple-list', 'list-all-simple', 'get', 'create', 'update', 'delete', 'update-status', 'export'],
    simpleFields: ['id', 'nickname', 'avatar', 'deptId'],
    order: (a, b) => a.id - b.id,
    rows: () => [
      ...accounts.map((a) => ({
        id: a.id, username: a.username, nickname: a.nickname, deptId: a.deptId, postIds: [...a.postIds], sex: a.sex,
        mobile: a.mobile, email: a.email, avatar: '', status: 0, remark: a.roles.map((r) => r.name).join(','), userType: '0',
        roleIds: a.roles.map((r) => ROLE_IDS[r.code]).filter((id): id is number => id !== undefined),
      })),
      ...STAFF.map((s) => ({ ...s, avatar: '', remark: '', userType: '0', roleIds: ACADEMIC_DIRECTORS.includes(s.id) ? [5] : [] })),
      ...students.map((s) => ({
        id: s.id, username: s.username, nickname: s.nickname, deptId: s.deptId, postIds: [], sex: s.sex === '1' ? 1 : 2,
        mobile: '', email: '', avatar: '', status: 0, remark: '学生', userType: '2', roleIds: [],
      })),
    ],
  };
}

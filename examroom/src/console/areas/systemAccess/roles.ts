import type { TableDescriptor } from '../../types.js';

/** Built-in roles ("内置") cannot be made by the console; roles it makes are custom ("自定义"). */
export const ROLE_TYPE = { builtIn: 1, custom: 2 } as const;
/** `SystemDataScopeEnum.DEPT_CUSTOM`: the role sees the departments it lists. */
export const DEPT_CUSTOM = 2;

const role = (id: number, name: string, code: string, sort: number, remark: string, extra: Record<string, unknown> = {}) => ({
  id, name, code, sort, remark, type: ROLE_TYPE.custom, status: 0, dataScope: 1, dataScopeDeptIds: [], menuIds: [], ...extra,
});

/** The school's roles: the console accounts' own and the posts of a vocational school's staff. */
export const ROLE_TABLE: TableDescriptor = {
  prefix: '/system/role',
  noun: '角色',
  exportName: '角色列表',
  fields: [
    { name: 'name', label: '角色名称', type: 'text', required: '角色名称不能为空', unique: '已经存在该名字的角色' },
    { name: 'code', label: '角色标识', type: 'text', required: '角色标识不能为空', unique: '已经存在该标识的角色' },
    { name: 'type', label: '角色类型', type: 'dict', dict: 'system_role_type', defaultValue: ROLE_TYPE.custom },
    { name: 'sort', label: '显示顺序', type: 'number', required: '显示顺序不能为空' },
    { name: 'status', label: '状态', type: 'dict', dict: 'common_status', required: '状态不能为空' },
    { name: 'remark', label: '备注', type: 'text' },
    { name: 'dataScope', label: '数据范围', type: 'dict', dict: 'system_data_scope', defaultValue: 1 },
    { name: 'dataScopeDeptIds', label: '数据范围部门', type: 'list', defaultValue: [], noExport: true },
    { name: 'menuIds', label: '菜单', type: 'list', defaultValue: [], noExport: true },
  ],
  filters: [
    { name: 'name', kind: 'contains' },
    { name: 'code', kind: 'contains' },
    { name: 'status', kind: 'equal' },
    { name: 'createTime', kind: 'range' },
  ],
  actions: ['page', 'simple-list', 'list-all-simple', 'get', 'create', 'update', 'delete', 'export-excel'],
  simpleFields: ['id', 'name'],
  order: (a, b) => Number(a.sort ?? 0) - Number(b.sort ?? 0) || a.id - b.id,
  rows: () => [
    role(1, '超级管理员', 'super_admin', 1, '拥有全部权限', { type: ROLE_TYPE.builtIn }),
    role(2, '教师', 'teacher', 2, '任课教师：岗位维护、考试任务与题库', { dataScope: 4 }),
    role(3, '只读用户', 'viewer', 3, '只能查看岗位', { dataScope: 5 }),
    role(4, '普通角色', 'common', 4, '自助注册的账号', { type: ROLE_TYPE.builtIn, dataScope: 5 }),
    role(5, '教务主任', 'academic_director', 5, '统筹教学计划与考务安排'),
    role(6, '系主任', 'department_head', 6, '信息工程系负责人', { dataScope: 4 }),
    role(7, '班主任', 'class_adviser', 7, '负责本班学生管理', { dataScope: 3 }),
    role(8, '实训室管理员', 'lab_admin', 8, '计算机实训室设备与软件环境', { dataScope: DEPT_CUSTOM, dataScopeDeptIds: [103, 104] }),
    role(9, '考务管理员', 'exam_affairs', 9, '考场、场次与监考安排'),
    role(10, '阅卷教师', 'marker', 10, '操作题复核与成绩确认', { dataScope: 3 }),
    role(11, '题库管理员', 'bank_admin', 11, '维护专业课程题库'),
    role(12, '信息中心管理员', 'it_center', 12, '校园网与服务器运维'),
    role(13, '招生办专员', 'admissions', 13, '新生报名与学籍导入', { dataScope: 3 }),
    role(14, '学生处干事', 'student_affairs', 14, '学生档案与奖惩', { dataScope: DEPT_CUSTOM, dataScopeDeptIds: [105] }),
    role(15, '财务人员', 'finance', 15, '考试报名费核对', { status: 1 }),
    role(16, '后勤管理员', 'logistics', 16, '机房水电与设备报修', { dataScope: 3 }),
    role(17, '教学督导', 'supervisor', 17, '听课评课与教学检查'),
    role(18, '教研室主任', 'section_head', 18, '计算机应用教研室负责人', { dataScope: 4 }),
    role(19, '网络管理员', 'network_admin', 19, '机房网络与考试服务器'),
    role(20, '就业指导教师', 'career_adviser', 20, '实习与就业信息', { dataScope: 3 }),
    role(21, '图书管理员', 'librarian', 21, '电子资源与教材', { status: 1 }),
    role(22, '竞赛指导教师', 'contest_coach', 22, '技能大赛集训与选拔', { dataScope: 5 }),
  ],
};

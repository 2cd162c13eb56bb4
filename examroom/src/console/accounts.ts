import { TEACHER_CRM_RIGHTS } from './areas/crm/teacherRights.js';

/** The console's sign-in accounts: an administrator, a teacher and a user who may only look at posts. */

export interface ConsoleRole {
  code: string;
  name: string;
}

export interface ConsoleAccount {
  id: number;
  tenantId: number;
  username: string;
  password: string;
  nickname: string;
  deptId: number;
  postIds: number[];
  sex: 1 | 2;
  mobile: string;
  email: string;
  roles: ConsoleRole[];
  /** <module>:<entity>:<action> texts; "*:*:*" allows everything. */
  permissions: string[];
}

export const ALL_PERMISSIONS = '*:*:*';
export const SUPER_ADMIN: ConsoleRole = { code: 'super_admin', name: '超级管理员' };
export const TEACHER: ConsoleRole = { code: 'teacher', name: '教师' };
export const VIEWER: ConsoleRole = { code: 'viewer', name: '只读用户' };
/** Role of accounts made by the sign-in page's registration form: no console rights. */
export const REGISTERED: ConsoleRole = { code: 'common', name: '普通角色' };

export const CONSOLE_ACCOUNTS: readonly ConsoleAccount[] = [
  {
    id: 1, tenantId: 1, username: 'admin', password: 'admin123', nickname: '系统管理员', deptId: 100, postIds: [1],
    sex: 1, mobile: '13800000001', email: 'admin@xinghe.edu.cn', roles: [SUPER_ADMIN], permissions: [ALL_PERMISSIONS],
  },
  {
    id: 2, tenantId: 1, username: 'teacher', password: 'teacher123', nickname: '陈老师', deptId: 103, postIds: [6, 7],
    sex: 2, mobile: '13800000002', email: 'chen@xinghe.edu.cn', roles: [TEACHER],
    permissions: [
      'system:post:query', 'system:post:create', 'system:post:update', 'system:post:export', 'system:dept:query', 'system:user:query',
      'exam:task:query', 'system:sms-channel:create', 'system:sms-channel:update', 'system:sms-channel:delete',
      'exam:question:query', 'exam:question:create', 'exam:question:update', 'exam:question:delete',
      // The workflow: models (managing only those naming the teacher), starting, handling tasks, copies, leave requests.
      'bpm:category:query', 'bpm:form:query', 'bpm:model:query', 'bpm:model:update', 'bpm:model:deploy', 'bpm:process-definition:query',
      'bpm:process-instance:query', 'bpm:process-instance:cancel', 'bpm:process-instance-cc:query', 'bpm:task:query', 'bpm:task:update',
      'bpm:oa-leave:query', 'bpm:oa-leave:create',
      ...TEACHER_CRM_RIGHTS,
    ],
  },
  {
    id: 3, tenantId: 1, username: 'viewer', password: 'viewer123', nickname: '只读用户', deptId: 101, postIds: [12],
    sex: 1, mobile: '13800000003', email: 'viewer@xinghe.edu.cn', roles: [VIEWER],
    permissions: ['system:post:query', 'exam:task:query', 'exam:question:query',
      // Roles, menus and dictionaries, read-only.
      'system:role:query', 'system:menu:query', 'system:dict:query',
      // The AI lists, read-only.
      'ai:api-key:query', 'ai:model:query', 'ai:chat-role:query', 'ai:tool:query', 'ai:workflow:query', 'ai:knowledge:query',
      'ai:chat-conversation:query', 'ai:chat-message:query', 'ai:image:query', 'ai:music:query', 'ai:write:query', 'ai:mind-map:query',
      // The IoT lists, read-only.
      'iot:product-category:query', 'iot:product:query', 'iot:device:query', 'iot:device-group:query', 'iot:plugin-config:query',
      'iot:data-bridge:query', 'iot:thing-model:query',
      // Of the workflow only its own processes (the lists' crossed 详情/取消 rights show on this account).
      'bpm:process-instance:query'],
  },
];

export function hasPermission(permissions: readonly string[], wanted: string): boolean {
  return permissions.includes(ALL_PERMISSIONS) || permissions.includes(wanted);
}

/** One line per console account for the room's start-up text. */
export function describeConsoleAccounts(accounts: readonly ConsoleAccount[] = CONSOLE_ACCOUNTS): string[] {
  return accounts.map((a) => {
    const rights = a.permissions.includes(ALL_PERMISSIONS) ? 'every right (*:*:*)' : a.permissions.join(' ');
    return `  ${a.username.padEnd(8)} / ${a.password.padEnd(11)} ${a.nickname}, ${a.roles.map((r) => r.code).join(',')}: ${rights}`;
  });
}

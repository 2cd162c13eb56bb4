import type { Student, Tenant } from './types.js';

export const SCHOOL: Tenant = {
  id: 1,
  name: '星河职业学校',
  websites: ['127.0.0.1', 'localhost', '127.0.0.1:48080', 'localhost:48080'],
};

/** The school the login page's debug mode names. */
export const DEBUG_SCHOOL: Tenant = { id: 2, name: 'Tollemar', websites: [] };

export const TENANTS: Tenant[] = [SCHOOL, DEBUG_SCHOOL];

/** Every student can sign in under each login mode; the mode decides which fields are checked. */
export const STUDENTS: Student[] = [
  { id: 101, tenantId: 1, username: '2024001', password: '123456', nickname: '张三', sfz: '110101200501011234', sex: '1', deptId: 10 },
  { id: 102, tenantId: 1, username: '2024002', password: '123456', nickname: '李四', sfz: '110101200502022345', sex: '0', deptId: 10 },
  { id: 103, tenantId: 1, username: '2024003', password: '654321', nickname: '王五', sfz: '11010120050303345X', sex: '1', deptId: 10 },
  { id: 201, tenantId: 2, username: '9001', password: '123456', nickname: '调考学生', sfz: '110101200504044567', sex: '0', deptId: 20 },
];

/** Password that the forced-logout dialog asks for. */
export const ADMIN_PASSWORD = 'admin123';

/**
 * Login modes of the login page: which fields the server checks.
 * "1" 考号 + 姓名, "2" 考号 + 密码, "4" 身份证 + 密码, any other: 考号 only.
 */
export const LOGIN_MODES = ['1', '2', '3', '4'] as const;

export function describeLogin(mode: string, student: Student): string {
  switch (mode) {
    case '1':
      return `考号 ${student.username}  姓名 ${student.nickname}`;
    case '2':
      return `考号 ${student.username}  密码 ${student.password}`;
    case '4':
      return `身份证 ${student.sfz}  密码 ${student.password}`;
    default:
      return `考号 ${student.username}`;
  }
}

/** Checks the typed fields against a student under a login mode. */
export function loginMatches(mode: string, student: Student, form: { username?: string; password?: string; nickname?: string }): boolean {
  switch (mode) {
    case '1':
      return form.username === student.username && form.nickname === student.nickname;
    case '2':
      return form.username === student.username && form.password === student.password;
    case '4':
      return form.username?.toUpperCase() === student.sfz.toUpperCase() && form.password === student.password;
    default:
      return form.username === student.username;
  }
}

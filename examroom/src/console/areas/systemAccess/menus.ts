import { group, hiddenPage, page, type ConsoleMenu } from '../../menus/build.js';
import { menuButton as button, type MenuSeed } from './menuRows.js';

const SYSTEM = 1;

/** The area's pages under "系统管理". */
export const SYSTEM_ACCESS_PAGES: ConsoleMenu[] = [
  page(1201, SYSTEM, '角色管理', 'role', 'system/role/index', 'SystemRole', 'ep:user', 'system:role:query'),
  page(1202, SYSTEM, '菜单管理', 'menu', 'system/menu/index', 'SystemMenu', 'ep:menu', 'system:menu:query'),
  page(1203, SYSTEM, '部门管理', 'dept', 'system/dept/index', 'SystemDept', 'ep:office-building', 'system:dept:query'),
  page(1204, SYSTEM, '字典管理', 'dict', 'system/dict/index', 'SystemDictType', 'ep:collection-tag', 'system:dict:query'),
];

/** The data page of one dictionary type, reached by the "数据" link at /dict/type/data/<type>. */
export const DICT_DATA_MENUS: ConsoleMenu[] = [
  {
    ...group(1210, '字典数据', '/dict', 'ep:collection-tag', [
      hiddenPage(1211, 1210, '字典数据', 'type/data/:dictType', 'system/dict/data/index', 'SystemDictData', 'system:dict:query'),
    ]),
    visible: false,
  },
];

/** The buttons of the area's pages: permissions a role is given through its menus. */
export const SYSTEM_ACCESS_BUTTONS: MenuSeed[] = [
  button(1221, 1201, '角色新增', 'system:role:create', 1),
  button(1222, 1201, '角色修改', 'system:role:update', 2),
  button(1223, 1201, '角色删除', 'system:role:delete', 3),
  button(1224, 1201, '角色导出', 'system:role:export', 4),
  button(1225, 1201, '设置角色菜单权限', 'system:permission:assign-role-menu', 5),
  button(1226, 1201, '设置角色数据权限', 'system:permission:assign-role-data-scope', 6),
  button(1231, 1202, '菜单新增', 'system:menu:create', 1),
  button(1232, 1202, '菜单修改', 'system:menu:update', 2),
  button(1233, 1202, '菜单删除', 'system:menu:delete', 3),
  button(1241, 1203, '部门新增', 'system:dept:create', 1),
  button(1242, 1203, '部门修改', 'system:dept:update', 2),
  button(1243, 1203, '部门删除', 'system:dept:delete', 3),
  button(1251, 1204, '字典新增', 'system:dict:create', 1),
  button(1252, 1204, '字典修改', 'system:dict:update', 2),
  button(1253, 1204, '字典删除', 'system:dict:delete', 3),
  button(1254, 1204, '字典导出', 'system:dict:export', 4),
];

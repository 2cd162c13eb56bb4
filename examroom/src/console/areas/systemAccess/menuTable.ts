import type { ConsoleMenu } from '../../menus/build.js';
import type { TableDescriptor } from '../../types.js';
import { MENU_PREFIX, menuRowsOf } from './menuRows.js';
import { EXAM_TASK_BUTTONS } from '../../examAdmin/menuButtons.js';
import { SYSTEM_ACCESS_BUTTONS } from './menus.js';

// The declared tree is handed over by menus/index.ts, which is built from the areas (this one too):
// importing it here would evaluate it before the list of areas exists.
let declared: readonly ConsoleMenu[] | undefined;

/** The console's declared menu tree, from which the menu table is seeded. */
export function declareConsoleMenus(menus: readonly ConsoleMenu[]): void {
  declared = menus;
}

/** The console's menu tree as a table: what sign-in hands out is read from it (menus/index.ts). */
export function menuTable(): TableDescriptor {
  return {
    prefix: MENU_PREFIX,
    noun: '菜单',
    fields: [
      { name: 'name', label: '菜单名称', type: 'text', required: '菜单名称不能为空' },
      { name: 'parentId', label: '上级菜单', type: 'number', defaultValue: 0 },
      { name: 'type', label: '菜单类型', type: 'dict', dict: 'system_menu_type', required: '菜单类型不能为空' },
      { name: 'sort', label: '显示排序', type: 'number', required: '菜单顺序不能为空' },
      { name: 'path', label: '路由地址', type: 'text' },
      { name: 'icon', label: '菜单图标', type: 'text' },
      { name: 'component', label: '组件地址', type: 'text' },
      { name: 'componentName', label: '组件名字', type: 'text' },
      { name: 'permission', label: '权限标识', type: 'text' },
      { name: 'status', label: '菜单状态', type: 'dict', dict: 'common_status', required: '状态不能为空' },
      { name: 'visible', label: '显示状态', type: 'boolean', defaultValue: true },
      { name: 'keepAlive', label: '缓存状态', type: 'boolean', defaultValue: true },
      { name: 'alwaysShow', label: '总是显示', type: 'boolean', defaultValue: true },
    ],
    filters: [
      { name: 'name', kind: 'contains' },
      { name: 'status', kind: 'equal' },
    ],
    actions: ['list', 'simple-list', 'list-all-simple', 'get', 'create', 'update', 'delete'],
    simpleFields: ['id', 'name', 'parentId', 'type'],
    tree: { parentField: 'parentId', noParent: '父菜单不存在', hasChildren: '存在子菜单，无法删除', ownDescendant: '不能设置自己的子菜单为父菜单' },
    order: (a, b) => Number(a.sort ?? 0) - Number(b.sort ?? 0) || a.id - b.id,
    rows: () => {
      if (!declared) throw new Error('the console menu tree was not declared (menus/index.ts)');
      return [...menuRowsOf(declared), ...SYSTEM_ACCESS_BUTTONS, ...EXAM_TASK_BUTTONS];
    },
  };
}

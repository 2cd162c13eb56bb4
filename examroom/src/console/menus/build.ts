import type { MenuNode } from '../../data/types.js';

/** A console menu entry; a page that names a permission is left out for users without it. */
export interface ConsoleMenu extends Omit<MenuNode, 'children'> {
  requires?: string;
  children?: ConsoleMenu[];
}

/** A folder of the menu tree; its route path prefixes its pages' paths. */
export function group(id: number, name: string, path: string, icon: string, children: ConsoleMenu[], parentId = 0): ConsoleMenu {
  return { id, parentId, name, path, component: null, componentName: null, icon, visible: true, keepAlive: false, alwaysShow: true, children };
}

/** A page: its component below src/views, its route name, and the permission that shows it. */
export function page(id: number, parentId: number, name: string, path: string, component: string, componentName: string | null, icon: string, requires?: string): ConsoleMenu {
  return { id, parentId, name, path, component, componentName, icon, visible: true, keepAlive: false, alwaysShow: true, ...(requires ? { requires } : {}) };
}

/** A page reachable by its route path but not listed in the menu (detail and editor pages). */
export function hiddenPage(id: number, parentId: number, name: string, path: string, component: string, componentName: string | null, requires?: string): ConsoleMenu {
  return { ...page(id, parentId, name, path, component, componentName, '', requires), visible: false };
}

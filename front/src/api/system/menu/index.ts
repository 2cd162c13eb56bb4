// The console's menu tree: directories, pages and buttons (a tree entity: read whole).

import { crudApi } from '@/api/crud'

export interface MenuVO {
  id?: number
  /** 0 for a top-level menu. */
  parentId: number
  name: string
  /** `SYSTEM_MENU_TYPE`: 1 directory, 2 page, 3 button. */
  type: number
  sort?: number
  path: string
  icon: string
  component: string
  componentName: string
  permission: string
  /** `COMMON_STATUS`. */
  status: number
  visible: boolean
  keepAlive: boolean
  alwaysShow: boolean
  createTime?: number
}

/** An entry of the menu pickers' flat list. */
export interface MenuSimple {
  id: number
  parentId: number
  name: string
  type?: number
}

export const MenuApi = crudApi<MenuVO>('/system/menu')

export const getSimpleMenusList = () => MenuApi.simpleList() as unknown as Promise<MenuSimple[]>

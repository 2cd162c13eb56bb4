// The menu form's record and rules.

import { MenuApi } from '@/api/system/menu'
import type { MenuVO } from '@/api/system/menu'
import type { CrudFormDescriptor } from '@/components/CrudList/types'
import { EnableStatus, MenuKind } from '@/utils/constants'

/** Which menu types show a field of the form. */
const SHOWN_FOR: Record<string, readonly number[]> = {
  icon: [MenuKind.DIR, MenuKind.MENU],
  path: [MenuKind.DIR, MenuKind.MENU],
  component: [MenuKind.MENU],
  componentName: [MenuKind.MENU],
  permission: [MenuKind.MENU, MenuKind.BUTTON],
  visible: [MenuKind.DIR, MenuKind.MENU],
  alwaysShow: [MenuKind.DIR, MenuKind.MENU],
  keepAlive: [MenuKind.MENU],
}

/** Whether the form shows `field` for a menu of `type` (fields not listed show for every type). */
export function isShownFor(field: string, type: number): boolean {
  return SHOWN_FOR[field]?.includes(type) ?? true
}

export const menuForm: CrudFormDescriptor<MenuVO> = {
  api: MenuApi,
  labelWidth: '100px',
  initial: () => ({
    id: undefined,
    parentId: 0,
    name: '',
    type: MenuKind.DIR,
    sort: undefined,
    path: '',
    icon: '',
    component: '',
    componentName: '',
    permission: '',
    status: EnableStatus.ENABLE,
    visible: true,
    keepAlive: true,
    alwaysShow: true,
  }),
  fields: [],
  rules: {
    name: [{ required: true, message: '菜单名称不能为空', trigger: 'blur' }],
    type: [{ required: true, message: '菜单类型不能为空', trigger: 'change' }],
    path: [{ required: true, message: '路由地址不能为空', trigger: 'blur' }],
    sort: [{ required: true, message: '菜单顺序不能为空', trigger: 'blur' }],
    status: [{ required: true, message: '状态不能为空', trigger: 'blur' }],
  },
}

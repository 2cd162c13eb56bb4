// Columns of the menu tree table (a virtualised table draws its cells through render functions).

import type { Column } from 'element-plus'
import { ElButton, ElSwitch, TableV2FixedDir } from 'element-plus'
import { h } from 'vue'

import type { MenuVO } from '@/api/system/menu'
import { DictTag } from '@/components/DictTag'
import { Icon } from '@/components/Icon'
import { EnableStatus } from '@/utils/constants'
import { DICT_TYPE } from '@/utils/dict'

export type MenuRow = MenuVO & { id: number; children?: MenuRow[] }

export interface MenuRowHandlers {
  /** Whether the user holds `system:menu:<action>`. */
  can: (action: 'create' | 'update' | 'delete') => boolean
  isSaving: (row: MenuRow) => boolean
  changeStatus: (row: MenuRow, status: number) => void
  edit: (row: MenuRow) => void
  addChild: (row: MenuRow) => void
  remove: (row: MenuRow) => void
}

const text = (key: keyof MenuVO, title: string, width: number, extra: Partial<Column<MenuRow>> = {}): Column<MenuRow> => ({
  key,
  dataKey: key,
  title,
  width,
  ...extra,
})

export function menuColumns(handlers: MenuRowHandlers): Column<MenuRow>[] {
  const link = (label: string, action: string, type: 'primary' | 'danger', onClick: () => void) =>
    h(ElButton, { link: true, type, 'data-action': action, onClick }, () => label)
  return [
    text('name', '菜单名称', 250, { fixed: TableV2FixedDir.LEFT }),
    text('icon', '图标', 100, {
      align: 'center',
      cellRenderer: ({ rowData }) => h(Icon, { icon: (rowData as MenuRow).icon }),
    }),
    text('sort', '排序', 60),
    text('permission', '权限标识', 300),
    text('component', '组件路径', 500),
    text('componentName', '组件名称', 200),
    text('status', '状态', 60, {
      fixed: TableV2FixedDir.RIGHT,
      cellRenderer: ({ rowData }) => {
        const row = rowData as MenuRow
        if (!handlers.can('update')) return h(DictTag, { type: DICT_TYPE.COMMON_STATUS, value: row.status })
        return h(ElSwitch, {
          modelValue: row.status,
          activeValue: EnableStatus.ENABLE,
          inactiveValue: EnableStatus.DISABLE,
          loading: handlers.isSaving(row),
          'data-status-switch': String(row.id),
          'onUpdate:modelValue': (value: string | number | boolean) => handlers.changeStatus(row, Number(value)),
        })
      },
    }),
    {
      key: 'actions',
      title: '操作',
      width: 160,
      align: 'center',
      fixed: TableV2FixedDir.RIGHT,
      cellRenderer: ({ rowData }) => {
        const row = rowData as MenuRow
        return h('div', { class: 'menu-actions', 'data-menu-actions': String(row.id) }, [
          handlers.can('update') ? link('修改', 'edit', 'primary', () => handlers.edit(row)) : null,
          handlers.can('create') ? link('新增', 'create-child', 'primary', () => handlers.addChild(row)) : null,
          handlers.can('delete') ? link('删除', 'delete', 'danger', () => handlers.remove(row)) : null,
        ])
      },
    },
  ]
}

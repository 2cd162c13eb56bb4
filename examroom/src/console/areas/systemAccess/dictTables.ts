import type { DictRow } from '../../../data/types.js';
import type { Row, TableDescriptor } from '../../types.js';

export const DICT_TYPE_PREFIX = '/system/dict-type';
export const DICT_DATA_PREFIX = '/system/dict-data';

/** Names of the dictionary types the room's pages use; a type not listed is named by its code. */
const TYPE_NAMES: Record<string, string> = {
  common_status: '系统状态',
  system_user_sex: '用户性别',
  sys_yes_no: '系统是否',
  infra_boolean_string: 'Boolean 是否类型',
  user_type: '用户类型',
  terminal: '终端',
  task_type: '任务类型',
  sys_common_status_other: '操作结果',
  system_menu_type: '菜单类型',
  system_role_type: '角色类型',
  system_data_scope: '数据范围',
  system_notice_type: '通知类型',
  system_social_type: '社交类型',
  system_oauth2_grant_type: 'OAuth 2.0 授权类型',
  date_interval: '时间间隔',
  exam_que_difficulty: '试题难度',
};

/** Every dictionary type of the options, in the order they first appear. */
function typesOf(options: readonly DictRow[]): string[] {
  return [...new Set(options.map((o) => o.dictType))];
}

/** The dictionary types, seeded from the options the room serves. */
export function dictTypeTable(options: readonly DictRow[]): TableDescriptor {
  return {
    prefix: DICT_TYPE_PREFIX,
    permission: 'system:dict',
    noun: '字典类型',
    exportName: '字典类型',
    fields: [
      { name: 'name', label: '字典名称', type: 'text', required: '字典名称不能为空' },
      { name: 'type', label: '字典类型', type: 'text', required: '字典类型不能为空', unique: '已经存在该类型的字典' },
      { name: 'status', label: '状态', type: 'dict', dict: 'common_status', required: '状态不能为空' },
      { name: 'remark', label: '备注', type: 'text' },
    ],
    filters: [
      { name: 'name', kind: 'contains' },
      { name: 'type', kind: 'contains' },
      { name: 'status', kind: 'equal' },
      { name: 'createTime', kind: 'range' },
    ],
    actions: ['page', 'simple-list', 'list-all-simple', 'get', 'create', 'update', 'delete', 'export'],
    simpleFields: ['id', 'name', 'type'],
    order: (a, b) => a.id - b.id,
    rows: () => typesOf(options).map((type) => ({ name: TYPE_NAMES[type] ?? type, type, status: 0, remark: '' })),
  };
}

/** The dictionary options one by one; the served options are the enabled ones (see syncDictOptions). */
export function dictDataTable(options: readonly DictRow[]): TableDescriptor {
  return {
    prefix: DICT_DATA_PREFIX,
    permission: 'system:dict',
    noun: '字典数据',
    exportName: '字典数据',
    fields: [
      { name: 'dictType', label: '字典类型', type: 'text', required: '字典类型不能为空' },
      { name: 'label', label: '数据标签', type: 'text', required: '数据标签不能为空' },
      { name: 'value', label: '数据键值', type: 'text', required: '数据键值不能为空' },
      { name: 'sort', label: '显示排序', type: 'number', required: '数据顺序不能为空' },
      { name: 'status', label: '状态', type: 'dict', dict: 'common_status', required: '状态不能为空' },
      { name: 'colorType', label: '颜色类型', type: 'text' },
      { name: 'cssClass', label: 'CSS Class', type: 'text' },
      { name: 'remark', label: '备注', type: 'text' },
    ],
    filters: [
      { name: 'dictType', kind: 'equal' },
      { name: 'label', kind: 'contains' },
      { name: 'status', kind: 'equal' },
    ],
    actions: ['page', 'get', 'create', 'update', 'delete', 'export'],
    order: dictDataOrder(typesOf(options)),
    rows: () => {
      const sortInType = new Map<string, number>();
      return options.map((o) => {
        const sort = (sortInType.get(o.dictType) ?? 0) + 1;
        sortInType.set(o.dictType, sort);
        return { dictType: o.dictType, label: o.label, value: o.value, sort, status: 0, colorType: o.colorType, cssClass: o.cssClass, remark: '' };
      });
    },
  };
}

/** Types in their first order (new types last), then by sort within a type. */
function dictDataOrder(knownTypes: readonly string[]): (a: Row, b: Row) => number {
  const rank = (type: unknown) => {
    const at = knownTypes.indexOf(String(type));
    return at < 0 ? knownTypes.length : at;
  };
  return (a, b) =>
    rank(a.dictType) - rank(b.dictType) || String(a.dictType).localeCompare(String(b.dictType)) || Number(a.sort ?? 0) - Number(b.sort ?? 0) || a.id - b.id;
}

/** What the dictionary store reads: the enabled options of enabled types, in the table's order. */
export function servedOptions(types: readonly Row[], data: readonly Row[]): DictRow[] {
  const enabledTypes = new Set(types.filter((t) => String(t.status) === '0').map((t) => String(t.type)));
  const text = (value: unknown) => (value === null || value === undefined ? '' : String(value));
  return data
    .filter((row) => String(row.status) === '0' && enabledTypes.has(String(row.dictType)))
    .map((row) => ({ dictType: text(row.dictType), value: text(row.value), label: text(row.label), colorType: text(row.colorType), cssClass: text(row.cssClass) }));
}

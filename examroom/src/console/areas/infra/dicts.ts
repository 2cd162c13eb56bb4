import type { DictRow } from '../../../data/types.js';

function rows(dictType: string, options: Array<[string, string, string?]>): DictRow[] {
  return options.map(([value, label, colorType]) => ({ dictType, value, label, colorType: colorType ?? '', cssClass: '' }));
}

/** Dictionaries of the configuration, file storage and code generator pages. */
export const INFRA_DICTS: DictRow[] = [
  ...rows('infra_config_type', [['1', '系统内置', 'danger'], ['2', '自定义', 'primary']]),
  ...rows('infra_file_storage', [['1', '数据库', 'default'], ['10', '本地磁盘', 'primary'], ['11', 'FTP 服务器', 'success'], ['12', 'SFTP 服务器', 'info'], ['20', 'S3 对象存储', 'warning']]),
  ...rows('infra_codegen_template_type', [
    ['1', '单表（增删改查）', 'primary'], ['2', '树表（增删改查）', 'success'], ['10', '主子表（标准模式）', 'info'],
    ['11', '主子表（ERP 模式）', 'info'], ['12', '主子表（内嵌模式）', 'info'], ['15', '子表', 'warning'],
  ]),
  ...rows('infra_codegen_front_type', [['10', 'Vue2 Element UI 标准模版'], ['20', 'Vue3 Element Plus 标准模版'], ['21', 'Vue3 Element Plus Schema 模版']]),
  ...rows('infra_codegen_scene', [['1', '管理后台', 'primary'], ['2', '用户 APP', 'success']]),
];

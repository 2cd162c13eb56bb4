import { type ConsoleMenu, group, hiddenPage, page } from '../../menus/build.js';

/** The infrastructure group's id: other areas of the infrastructure tools add their pages to it. */
export const INFRA_GROUP_ID = 12000;

const FILES_GROUP_ID = 12010;

/** Configuration, data sources, files and the code generator below "基础设施". */
export const INFRA_PAGES: ConsoleMenu[] = [
  page(12001, INFRA_GROUP_ID, '代码生成', 'codegen', 'infra/codegen/index', 'InfraCodegen', 'ep:document-copy', 'infra:codegen:query'),
  // The editor is opened from the list as /codegen/edit?id=…; it has no menu entry of its own.
  hiddenPage(12002, INFRA_GROUP_ID, '修改生成配置', '/codegen/edit', 'infra/codegen/EditTable', 'InfraCodegenEditTable', 'infra:codegen:update'),
  page(12003, INFRA_GROUP_ID, '参数配置', 'config', 'infra/config/index', 'InfraConfig', 'ep:setting', 'infra:config:query'),
  page(12004, INFRA_GROUP_ID, '数据源配置', 'data-source-config', 'infra/dataSourceConfig/index', 'InfraDataSourceConfig', 'ep:coin', 'infra:data-source-config:query'),
  group(FILES_GROUP_ID, '文件管理', 'file', 'ep:files', [
    page(12011, FILES_GROUP_ID, '文件列表', 'file', 'infra/file/index', 'InfraFile', 'ep:document', 'infra:file:query'),
    page(12012, FILES_GROUP_ID, '文件配置', 'file-config', 'infra/fileConfig/index', 'InfraFileConfig', 'ep:folder-opened', 'infra:file-config:query'),
  ], INFRA_GROUP_ID),
];

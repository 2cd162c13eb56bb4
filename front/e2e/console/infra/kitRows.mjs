// Parameters, data sources, files and file storage: one kit-suite row per list page. None of these
// pages is open to the limited account, so no row names one.

import { consoleCall } from '../support/consoleSession.mjs'

const common = { pageSize: 10, textFilters: {}, dictFilters: {}, dateRangeFilters: [] }

export const INFRA_KIT_ROWS = [
  {
    ...common,
    name: 'InfraConfig',
    route: '/infra/config',
    prefix: '/infra/config',
    exportPath: 'export',
    exportFile: '参数配置.xls',
    textFilters: { name: '考试', key: 'exam' },
    dictFilters: { type: { label: '自定义', value: '2' } },
    dateRangeFilters: ['createTime'],
    sample: (tag) => ({ category: 'kit', name: `套件参数${tag}`, key: `kit.param.${tag}`, value: '1', visible: true, remark: '' }),
    findFilter: (record) => ({ field: 'key', text: record.key }),
    noMatch: { field: 'name', text: '没有这个参数' },
    form: {
      requiredMessages: ['参数分类不能为空', '参数名称不能为空', '参数键名不能为空', '参数键值不能为空'],
      fill: (tag) => ({ category: 'kit', name: `新参数${tag}`, key: `kit.new.${tag}`, value: '42' }),
      editField: 'name',
      duplicate: { field: 'key', text: 'exam.default-duration', message: '参数配置 key 重复' },
    },
  },
  {
    ...common,
    name: 'InfraDataSourceConfig',
    route: '/infra/data-source-config',
    prefix: '/infra/data-source-config',
    paths: { page: '/infra/data-source-config/list' },
    // No filters: the form (and the locked server data source) is covered by files.test.mjs.
  },
  {
    ...common,
    name: 'InfraFile',
    route: '/infra/file/file',
    prefix: '/infra/file',
    textFilters: { path: '.pdf', type: 'image' },
    dateRangeFilters: ['createTime'],
  },
  {
    ...common,
    name: 'InfraFileConfig',
    route: '/infra/file/file-config',
    prefix: '/infra/file-config',
    textFilters: { name: '存储' },
    dictFilters: { storage: { label: '本地磁盘', value: '10' } },
    dateRangeFilters: ['createTime'],
    sample: (tag) => ({ name: `套件存储${tag}`, storage: 10, remark: '', config: { basePath: '/data/kit', domain: 'http://127.0.0.1' } }),
    findFilter: (record) => ({ field: 'name', text: record.name }),
    noMatch: { field: 'name', text: '没有这个配置' },
  },
  {
    ...common,
    name: 'InfraCodegen',
    route: '/infra/codegen',
    prefix: '/infra/codegen',
    // The list reads the imported tables; a record is deleted by its table id.
    paths: { page: '/infra/codegen/table/page', delete: () => '/infra/codegen/delete' },
    textFilters: { tableName: 'exam', tableComment: '考试' },
    dateRangeFilters: ['createTime'],
    // A table of the second teaching database that a fresh room has not imported.
    sample: () => ({ dataSourceConfigId: 2, tableName: 'lab_booking' }),
    createRecord: importTable,
    findFilter: (record) => ({ field: 'tableName', text: record.tableName }),
    noMatch: { field: 'tableName', text: 'no_such_table' },
  },
]

/** Imports a database table into the code generator; resolves with the record and its id. */
async function importTable(room, token, record) {
  await consoleCall(room, 'POST', '/infra/codegen/create-list', { token, body: { dataSourceConfigId: record.dataSourceConfigId, tableNames: [record.tableName] } })
  const { list } = await consoleCall(room, 'GET', '/infra/codegen/table/page', { token, query: { pageNo: 1, pageSize: 10, tableName: record.tableName } })
  return { ...record, id: list[0].id }
}

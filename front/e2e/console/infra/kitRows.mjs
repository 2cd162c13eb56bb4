// Parameters, data sources, files and file storage: one kit-suite row per list page. None of these
// pages is open to the limited account, so no row names one.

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
    // No filters: the form (and the locked server data source) is covered by infra.test.mjs.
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
]

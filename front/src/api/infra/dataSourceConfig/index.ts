import { crudApi } from '@/api/crud'

/** A database connection the code generator reads tables from; id 0 is the server's own. */
export interface DataSourceConfigVO {
  id?: number
  name: string
  url: string
  username: string
  password: string
  createTime?: string
}

/** The server's own data source: neither edited nor deleted here. */
export const MASTER_DATA_SOURCE_ID = 0

/** The data source calls under /infra/data-source-config (a whole list, no pages). */
export const DataSourceConfigApi = crudApi<DataSourceConfigVO>('/infra/data-source-config')

export const getDataSourceConfigList = () => DataSourceConfigApi.list()

import { crudApi } from '@/api/crud'

/** A contact of the single-table demonstration. */
export interface Demo01ContactVO {
  id?: number
  name: string
  /** `SYSTEM_USER_SEX`. */
  sex?: number
  /** Milliseconds. */
  birthday?: number
  /** Rich text. */
  description: string
  /** Picture address. */
  avatar: string
  createTime?: number
}

export const Demo01ContactApi = crudApi<Demo01ContactVO>('/infra/demo01-contact')

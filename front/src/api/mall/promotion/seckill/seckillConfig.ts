import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

/** A daily flash-sale time slot; times of day "HH:mm:ss". */
export interface SeckillConfigVO {
  id?: number
  name: string
  startTime: string
  endTime: string
  sliderPicUrls: string[]
  /** `COMMON_STATUS`. */
  status: number
  createTime?: number | string
}

export const SeckillConfigApi = crudApi<SeckillConfigVO>('/promotion/seckill-config')

/** Every time slot (GET …/list), for the activity form's select and the list's tags. */
export const getSimpleSeckillConfigList = () => request.get<SeckillConfigVO[]>({ url: '/promotion/seckill-config/list' })

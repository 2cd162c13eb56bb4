// The to-do page's counts and the pool reminder list.

import type { PageResult } from '@/api/crud'
import type { CustomerVO } from '@/api/crm/customer'
import { request } from '@/config/axios'

const count = (url: string) => () => request.get<number>({ url })

export const getTodayContactCustomerCount = count('/crm/customer/today-contact-count')
export const getFollowCustomerCount = count('/crm/customer/follow-count')
export const getPutPoolRemindCustomerCount = count('/crm/customer/put-pool-remind-count')
export const getFollowClueCount = count('/crm/clue/follow-count')

/** Owned customers the pool rules will soon take. */
export const getPutPoolRemindCustomerPage = (params: object) =>
  request.get<PageResult<CustomerVO>>({ url: '/crm/customer/put-pool-remind-page', params })

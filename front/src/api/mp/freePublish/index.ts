import type { PageResult } from '@/api/crud'
import { request } from '@/config/axios'

import type { NewsItemVO } from '../draft'

export const getFreePublishPage = (params: object) => request.get<PageResult<NewsItemVO>>({ url: '/mp/free-publish/page', params })

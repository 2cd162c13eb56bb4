// The classes students are grouped by.

import { request } from '@/config/axios'

export const ClassApi = {
  getClassName: () => request.get<Array<{ className: string }> | null>({ url: '/exam/class/getClassName' }),
}

import { request } from '@/config/axios'

export interface AreaVO {
  id: number
  name: string
  children?: AreaVO[]
}

/** The whole area tree. */
export const getAreaTree = () => request.get<AreaVO[]>({ url: '/system/area/tree' })

/** The area text of an IP address. */
export const getAreaByIp = (ip: string) => request.get<string>({ url: '/system/area/get-by-ip', params: { ip } })

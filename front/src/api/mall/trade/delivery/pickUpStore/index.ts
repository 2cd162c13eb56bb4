import { crudApi } from '@/api/crud'
import { request } from '@/config/axios'

/** A staff member allowed to verify pick-ups at a store. */
export interface StoreStaffVO {
  id: number
  nickname: string
  username?: string
  mobile?: string
  status?: number
}

/** A store where buyers pick up their orders. */
export interface DeliveryPickUpStoreVO {
  id?: number
  name: string
  logo: string
  phone: string
  introduction: string
  areaId?: number
  detailAddress: string
  /** Times of day, "HH:mm:ss". */
  openingTime: string
  closingTime: string
  latitude?: number
  longitude?: number
  status: number
  verifyUserIds?: number[]
  verifyUsers?: StoreStaffVO[]
  createTime?: number
}

/** Picker entry of the order pages and the pick-up desk. */
export interface DeliveryPickUpStoreSimpleVO {
  id: number
  name: string
  phone: string
  logo: string
  detailAddress: string
  verifyUserIds: number[]
}

export const DeliveryPickUpStoreApi = crudApi<DeliveryPickUpStoreVO>('/trade/delivery/pick-up-store')

/** The enabled stores with their bound staff ids. */
export const getSimpleDeliveryPickUpStoreList = () =>
  request.get<DeliveryPickUpStoreSimpleVO[]>({ url: '/trade/delivery/pick-up-store/simple-list' })

export const getDeliveryPickUpStore = (id: number) => DeliveryPickUpStoreApi.get(id)

/** Replaces the store's staff by `verifyUserIds` (an empty list unbinds everyone). */
export const bindStoreStaffId = (data: { id: number; verifyUserIds: number[] }) =>
  request.post<boolean>({ url: '/trade/delivery/pick-up-store/bind', data })

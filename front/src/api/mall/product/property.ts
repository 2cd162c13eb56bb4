import { crudApi } from '@/api/crud'
import type { SimpleOption } from '@/api/crud'
import { request } from '@/config/axios'

/** A property of products' variants (颜色, 内存, …). */
export interface PropertyVO {
  id?: number
  name: string
  remark?: string
  createTime?: string | number
}

/** One value of a property (银色, 16GB, …). */
export interface PropertyValueVO {
  id?: number
  propertyId?: number
  name: string
  remark?: string
  createTime?: string | number
}

/** Properties under /product/property. */
export const PropertyApi = crudApi<PropertyVO>('/product/property')

/** Property values under /product/property/value. */
export const PropertyValueApi = crudApi<PropertyValueVO>('/product/property/value')

export const getPropertySimpleList = () => request.get<SimpleOption[]>({ url: '/product/property/simple-list' })

/** Resolves with the new property's id. */
export const createProperty = (data: { name: string }) => request.post<number>({ url: '/product/property/create', data })

export const getPropertyValueSimpleList = (propertyId: number) =>
  request.get<SimpleOption[]>({ url: '/product/property/value/simple-list', params: { propertyId } })

/** Resolves with the new value's id. */
export const createPropertyValue = (data: { propertyId: number; name: string }) =>
  request.post<number>({ url: '/product/property/value/create', data })

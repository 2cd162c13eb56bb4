// The product as the editor holds it (yuan) and as the server takes it (fen), and the steps between.

import { SKU_MONEY_FIELDS } from '@/api/mall/product/sku'
import { fenToYuan, yuanToFen } from '@/utils'
import { DeliveryTypeEnum } from '@/utils/constants'
import { isBlankHtml } from '@/utils/richText'

import { blankSku } from '../components/skuBuilder'
import type { SkuRow } from '../components/skuBuilder'

/** A carousel entry: an address, or the upload widget's file record while editing. */
export type SliderPic = string | { url: string; name?: string }

export interface SpuForm {
  id?: number
  name: string
  categoryId?: number
  brandId?: number
  keyword: string
  introduction: string
  picUrl: string
  sliderPicUrls: SliderPic[]
  deliveryTypes: number[]
  deliveryTemplateId?: number
  specType: boolean
  subCommissionType: boolean
  skus: SkuRow[]
  description: string
  sort: number
  giveIntegral: number
  virtualSalesCount: number
  [extra: string]: unknown
}

/** A new product: one blank row, a single variant, default commission, numbers 0. */
export function newSpu(): SpuForm {
  return {
    name: '',
    keyword: '',
    introduction: '',
    picUrl: '',
    sliderPicUrls: [],
    deliveryTypes: [],
    specType: false,
    subCommissionType: false,
    skus: [blankSku()],
    description: '',
    sort: 0,
    giveIntegral: 0,
    virtualSalesCount: 0,
  }
}

/** Whether the product is sent by express (only then a freight template is asked for). */
export function usesExpress(deliveryTypes: readonly number[] | undefined): boolean {
  return (deliveryTypes ?? []).includes(DeliveryTypeEnum.EXPRESS.type)
}

/**
 * A loaded product ready for the form: each row's money in yuan, as numbers for the editing
 * inputs or as two-decimal texts for the read-only view.
 */
export function spuForEditor<T extends { skus?: SkuRow[] }>(spu: T, readOnly: boolean): T {
  const skus = (spu.skus ?? []).map((sku) => {
    const row: SkuRow = { ...sku }
    for (const field of SKU_MONEY_FIELDS) {
      const yuan = fenToYuan(sku[field])
      row[field] = readOnly ? yuan : Number(yuan)
    }
    return row
  })
  return { ...spu, skus }
}

/** A product as the server sent it, over the blank product: fields it leaves out or sends as null keep their defaults. */
export function spuFromServer(spu: object, readOnly: boolean): SpuForm {
  const present = Object.fromEntries(Object.entries(spu).filter(([, value]) => value !== null && value !== undefined))
  return spuForEditor({ ...newSpu(), ...present } as SpuForm, readOnly)
}

/**
 * The record to send: a deep copy whose rows carry the product's name and their money in whole
 * fen, carousel entries as addresses, and an erased description as "".
 */
export function spuForSave(form: SpuForm): SpuForm {
  // A JSON copy: the form is reactive, which structuredClone refuses.
  const copy = JSON.parse(JSON.stringify(form)) as SpuForm
  copy.skus = copy.skus.map((sku) => {
    const row: SkuRow = { ...sku, name: copy.name }
    for (const field of SKU_MONEY_FIELDS) row[field] = yuanToFen(sku[field])
    return row
  })
  copy.sliderPicUrls = copy.sliderPicUrls.map((entry) => (typeof entry === 'object' && entry !== null ? entry.url : entry))
  if (isBlankHtml(copy.description)) copy.description = ''
  return copy
}


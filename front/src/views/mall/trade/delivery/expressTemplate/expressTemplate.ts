// Freight templates: the list, the column titles by charge mode, new rows, and the yuan ↔ fen
// conversion of the three prices (the counts, weights and volumes stay as typed).

import { DeliveryExpressTemplateApi } from '@/api/mall/trade/delivery/expressTemplate'
import type {
  DeliveryExpressTemplateVO,
  ExpressTemplateChargeVO,
  ExpressTemplateFreeVO,
} from '@/api/mall/trade/delivery/expressTemplate'
import type { CrudApi } from '@/api/crud'
import type { CrudFormDescriptor, CrudListDescriptor } from '@/components/CrudList/types'
import { fenToYuan, yuanToFen } from '@/utils'
import { DICT_TYPE } from '@/utils/dict'

/** Titles of the first, extra and free quantity columns. */
export interface QuantityTitles {
  start: string
  extra: string
  free: string
}

/** `EXPRESS_CHARGE_MODE` → the quantity column titles. */
const TITLES: Record<number, QuantityTitles> = {
  1: { start: '首件', extra: '续件', free: '包邮件数' },
  2: { start: '首件重量(kg)', extra: '续件重量(kg)', free: '包邮重量(kg)' },
  3: { start: '首件体积(m³)', extra: '续件体积(m³)', free: '包邮体积(m³)' },
}

export function quantityTitles(chargeMode: number | undefined): QuantityTitles {
  return TITLES[Number(chargeMode)] ?? TITLES[1]!
}

/** A new template: by count, sort 0, one charge row for the whole country (area 1), no free rows. */
export function newTemplate(): DeliveryExpressTemplateVO {
  return {
    id: undefined,
    name: '',
    chargeMode: 1,
    sort: 0,
    charges: [{ areaIds: [1], startCount: 2, startPrice: 5, extraCount: 5, extraPrice: 10 }],
    frees: [],
  }
}

export function newChargeRow(): ExpressTemplateChargeVO {
  return { areaIds: [], startCount: 1, startPrice: 1, extraCount: 1, extraPrice: 1 }
}

export function newFreeRow(): ExpressTemplateFreeVO {
  return { areaIds: [], freeCount: 1, freePrice: 1 }
}

/** The template with its three prices converted; a deep copy, the given record is left alone. */
function withPrices(template: DeliveryExpressTemplateVO, convert: (price: number) => number): DeliveryExpressTemplateVO {
  return {
    ...template,
    charges: (template.charges ?? []).map((row) => ({
      ...row,
      areaIds: [...(row.areaIds ?? [])],
      startPrice: convert(row.startPrice),
      extraPrice: convert(row.extraPrice),
    })),
    frees: (template.frees ?? []).map((row) => ({ ...row, areaIds: [...(row.areaIds ?? [])], freePrice: convert(row.freePrice) })),
  }
}

/** A template as read (fen) for the form (yuan). */
export function templateToForm(template: DeliveryExpressTemplateVO): DeliveryExpressTemplateVO {
  return withPrices(template, (fen) => Number(fenToYuan(fen)))
}

/** The form's template (yuan) as the server keeps it (whole fen, rounded). */
export function formToTemplate(form: DeliveryExpressTemplateVO): DeliveryExpressTemplateVO {
  return withPrices(form, (yuan) => yuanToFen(yuan))
}

/** The calls of the template form: it reads and types yuan, the server keeps fen. */
export const expressTemplateFormApi: Pick<CrudApi<unknown, DeliveryExpressTemplateVO>, 'get' | 'create' | 'update'> = {
  get: async (id) => templateToForm(await DeliveryExpressTemplateApi.get(id)),
  create: (data) => DeliveryExpressTemplateApi.create(formToTemplate(data)),
  update: (data) => DeliveryExpressTemplateApi.update(formToTemplate(data)),
}

export const expressTemplateList: CrudListDescriptor<DeliveryExpressTemplateVO> = {
  name: '运费模板',
  api: DeliveryExpressTemplateApi,
  permission: 'trade:delivery:express-template',
  filters: [
    { field: 'name', label: '模板名称', kind: 'input', placeholder: '请输入模版名称' },
    { field: 'chargeMode', label: '计费方式', kind: 'dictSelect', dictType: DICT_TYPE.EXPRESS_CHARGE_MODE, placeholder: '计费方式' },
  ],
  columns: [
    { field: 'id', label: '编号' },
    { field: 'name', label: '模板名称' },
    { field: 'chargeMode', label: '计费方式', kind: 'dict', dictType: DICT_TYPE.EXPRESS_CHARGE_MODE },
    { field: 'sort', label: '排序' },
    { field: 'createTime', label: '创建时间', kind: 'date' },
  ],
}

export const expressTemplateForm: CrudFormDescriptor<DeliveryExpressTemplateVO> = {
  api: expressTemplateFormApi,
  width: '1300',
  labelWidth: '80px',
  initial: newTemplate,
  fields: [
    { field: 'name', label: '模板名称', kind: 'input', placeholder: '模板名称' },
    { field: 'chargeMode', label: '计费方式', kind: 'dictRadio', dictType: DICT_TYPE.EXPRESS_CHARGE_MODE },
    { field: 'charges', label: '运费', kind: 'input' },
    { field: 'frees', label: '包邮区域', kind: 'input' },
    { field: 'sort', label: '排序', kind: 'number', props: { min: 0, controlsPosition: 'right' } },
  ],
  rules: {
    name: [{ required: true, message: '模板名称不能为空' }],
    chargeMode: [{ required: true, message: '配送计费方式不能为空' }],
    sort: [{ required: true, message: '分类排序不能为空' }],
  },
}

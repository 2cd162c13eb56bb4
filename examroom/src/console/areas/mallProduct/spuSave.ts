// Saving a product with its SKUs: the record is checked as the server's fields would take it
// (prices in whole fen), SKU names and property names are filled in, and the list figures follow the SKUs.

import type { RequestContext, Route } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { idOf } from '../../table.js';
import type { Row } from '../../types.js';
import { body, route, type Json } from './endpoint.js';
import { decimalAtLeastZero, sameVariant, SKU_MONEY, SPU_STATUS, summary, textOf, wholeAtLeastZero } from './spuRules.js';

/** Express delivery (dictionary trade_delivery_type): it needs a freight template. */
const DELIVERY_EXPRESS = 1;

function checkedSku(state: ServerState, input: unknown, index: number, productName: string): Json {
  if (!input || typeof input !== 'object' || Array.isArray(input)) refuse(CONSOLE_CODES.invalid, `第 ${index + 1} 个规格应为 JSON 对象`);
  const sku = input as Json;
  const label = (name: string) => `第 ${index + 1} 个规格的${name}`;
  const values = state.console.mustTable('/product/property/value');
  const properties = (Array.isArray(sku.properties) ? sku.properties : []).map((p: Json) => {
    const value = values.get(idOf(p?.valueId, 'valueId'));
    const propertyId = idOf(p?.propertyId, 'propertyId');
    if (Number(value.propertyId) !== propertyId) refuse(CONSOLE_CODES.invalid, `${label('属性值')}「${String(value.name)}」不属于属性 ${propertyId}`);
    const property = state.console.mustTable('/product/property').get(propertyId);
    return { propertyId, propertyName: property.name, valueId: value.id, valueName: value.name };
  });
  const money = Object.fromEntries(SKU_MONEY.map(([field, name]) => [field, wholeAtLeastZero(sku[field], label(name), field.endsWith('BrokeragePrice') ? 0 : undefined)]));
  return {
    ...(typeof sku.id === 'number' ? { id: sku.id } : {}),
    name: textOf(sku.name, label('名称')) || productName,
    properties,
    ...money,
    barCode: textOf(sku.barCode, label('条码')),
    picUrl: textOf(sku.picUrl, label('图片')),
    stock: wholeAtLeastZero(sku.stock, label('库存')),
    weight: decimalAtLeastZero(sku.weight, label('重量')),
    volume: decimalAtLeastZero(sku.volume, label('体积')),
  };
}

function idList(value: unknown, label: string): number[] {
  if (!Array.isArray(value)) refuse(CONSOLE_CODES.invalid, `${label}应为列表`);
  return value.map((v) => idOf(v, label));
}

/** The product's own fields, checked; the SKUs checked one by one. */
function checkedProduct(state: ServerState, input: Json): { spu: Json; skus: Json[] } {
  const name = textOf(input.name, '商品名称', { required: '商品名称不能为空', max: 64 });
  const categoryId = idOf(input.categoryId, 'categoryId');
  state.console.mustTable('/product/category').get(categoryId);
  const brandId = idOf(input.brandId, 'brandId');
  state.console.mustTable('/product/brand').get(brandId);
  const deliveryTypes = idList(input.deliveryTypes ?? [], '配送方式');
  if (deliveryTypes.length === 0) refuse(CONSOLE_CODES.invalid, '配送方式不能为空');
  const templateGiven = input.deliveryTemplateId !== undefined && input.deliveryTemplateId !== null && input.deliveryTemplateId !== '';
  if (deliveryTypes.includes(DELIVERY_EXPRESS) && !templateGiven) refuse(CONSOLE_CODES.invalid, '运费模板不能为空');
  const specType = input.specType === true;
  if (!Array.isArray(input.skus) || input.skus.length === 0) refuse(CONSOLE_CODES.invalid, '商品规格不能为空');
  if (!specType && input.skus.length !== 1) refuse(CONSOLE_CODES.invalid, '单规格商品只能有一个规格');
  const skus = input.skus.map((sku, i) => checkedSku(state, sku, i, name));
  if (specType && skus.some((sku) => (sku.properties as Json[]).length === 0)) refuse(CONSOLE_CODES.invalid, '多规格商品的每个规格都要有属性值');
  const sliderPicUrls = Array.isArray(input.sliderPicUrls) ? input.sliderPicUrls.map((url) => textOf(url, '轮播图')) : [];
  return {
    spu: {
      name, categoryId, brandId,
      keyword: textOf(input.keyword, '关键字'),
      introduction: textOf(input.introduction, '商品简介', { max: 128 }),
      picUrl: textOf(input.picUrl, '封面图'),
      sliderPicUrls,
      deliveryTypes,
      deliveryTemplateId: templateGiven ? idOf(input.deliveryTemplateId, 'deliveryTemplateId') : null,
      specType,
      subCommissionType: input.subCommissionType === true,
      description: textOf(input.description, '商品详情'),
      sort: wholeAtLeastZero(input.sort, '排序', 0),
      giveIntegral: wholeAtLeastZero(input.giveIntegral, '赠送积分', 0),
      virtualSalesCount: wholeAtLeastZero(input.virtualSalesCount, '虚拟销量', 0),
    },
    skus,
  };
}

/** SKU ids: a kept variant keeps its id and sales; a new one takes the next free id of the shop. */
function numberedSkus(all: Row[], spuId: number, skus: Json[], previous: Json[]): Json[] {
  let next = Math.max(0, ...all.flatMap((row) => ((row.skus as Json[] | undefined) ?? []).map((s) => Number(s.id)))) + 1;
  return skus.map((sku) => {
    const kept = previous.find((old) => (sku.id !== undefined && old.id === sku.id) || sameVariant(old, sku));
    return { ...sku, id: kept ? kept.id : next++, spuId, salesCount: kept ? Number(kept.salesCount ?? 0) : 0 };
  });
}

export function spuSaveRoutes(state: ServerState): Route[] {
  const spus = () => state.console.mustTable('/product/spu');
  return [
    route(state, 'POST', '/product/spu/create', 'product:spu:create', (ctx: RequestContext) => {
      const { spu, skus } = checkedProduct(state, body(ctx));
      const id = spus().create({ ...spu, ...summary(skus), salesCount: 0, browseCount: 0, status: SPU_STATUS.ENABLE });
      spus().patch(id, { ...spu, skus: numberedSkus(spus().all(), id, skus, []) });
      return id;
    }),
    route(state, 'PUT', '/product/spu/update', 'product:spu:update', (ctx: RequestContext) => {
      const input = body(ctx);
      const existing = spus().get(idOf(input.id, 'id'));
      const { spu, skus } = checkedProduct(state, input);
      const numbered = numberedSkus(spus().all(), existing.id, skus, (existing.skus as Json[] | undefined) ?? []);
      spus().patch(existing.id, { ...spu, ...summary(numbered), skus: numbered });
      return true;
    }),
  ];
}

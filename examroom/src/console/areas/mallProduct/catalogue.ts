// The sample catalogue as records: ids of categories, brands, properties and values resolved by name.

import { MEMBERS } from '../member/samples.js';
import { summary } from './spuRules.js';
import { BRANDS, CATEGORIES, COMMENTS, PROPERTIES, SPUS, daysAgo, picture } from './samples.js';

type Json = Record<string, unknown>;

export const categoryRows = (): Json[] =>
  CATEGORIES.map(([id, parentId, name, sort, colour]) => ({
    id, parentId, name, sort, status: 0, picUrl: picture(name.slice(0, 2), colour), createTime: daysAgo(400 - id),
  }));

export const brandRows = (): Json[] =>
  BRANDS.map(([name, description, colour], i) => ({
    name, description, sort: i + 1, status: i === BRANDS.length - 1 ? 1 : 0, picUrl: picture(name.slice(0, 2), colour), createTime: daysAgo(380 - i * 3),
  }));

export const propertyRows = (): Json[] =>
  PROPERTIES.map(([name, remark], i) => ({ id: i + 1, name, remark, createTime: daysAgo(360 - i) }));

/** Every value of every property, numbered in property order. */
function propertyValues(): Array<{ id: number; propertyId: number; propertyName: string; name: string }> {
  const values: Array<{ id: number; propertyId: number; propertyName: string; name: string }> = [];
  PROPERTIES.forEach(([propertyName, , names], i) => {
    for (const name of names) values.push({ id: values.length + 1, propertyId: i + 1, propertyName, name });
  });
  return values;
}

export const propertyValueRows = (): Json[] =>
  propertyValues().map(({ id, propertyId, name }) => ({ id, propertyId, name, remark: '', createTime: daysAgo(350 - id) }));

const idOfName = (rows: Array<{ name: string }>, name: string, offset = 1): number => {
  const index = rows.findIndex((r) => r.name === name);
  if (index < 0) throw new Error(`sample catalogue: unknown name ${name}`);
  return index + offset;
};

const COLOURS = ['#409eff', '#67c23a', '#e6a23c', '#f56c6c', '#909399', '#8e44ad'];

/** The sample products with their SKUs (SKU ids numbered across products), in fen. */
export function spuRows(): Json[] {
  const values = propertyValues();
  let skuId = 0;
  return SPUS.map((spu, i) => {
    const picUrl = picture(spu.caption, COLOURS[i % COLOURS.length]!);
    const id = i + 1;
    const skus = spu.skus.map((s) => ({
      id: ++skuId,
      spuId: id,
      name: spu.name,
      properties: s.values.map(([propertyName, valueName]) => {
        const value = values.find((v) => v.propertyName === propertyName && v.name === valueName);
        if (!value) throw new Error(`sample catalogue: unknown value ${propertyName}:${valueName}`);
        return { propertyId: value.propertyId, propertyName, valueId: value.id, valueName };
      }),
      price: s.price, marketPrice: s.marketPrice, costPrice: s.costPrice, barCode: s.barCode, picUrl, stock: s.stock,
      weight: 1.2, volume: 0.01, firstBrokeragePrice: 0, secondBrokeragePrice: 0, salesCount: 0,
    }));
    return {
      id,
      name: spu.name,
      categoryId: idOfName(CATEGORIES.map(([, , name]) => ({ name })), spu.category),
      brandId: idOfName(BRANDS.map(([name]) => ({ name })), spu.brand),
      keyword: spu.keyword, introduction: spu.introduction, picUrl, sliderPicUrls: [picUrl],
      deliveryTypes: spu.deliveryTypes, deliveryTemplateId: spu.deliveryTypes.includes(1) ? 1 : null,
      specType: spu.skus.some((s) => s.values.length > 0), subCommissionType: false, skus, ...summary(skus),
      description: `<p>${spu.introduction}。</p>`, sort: SPUS.length - i, giveIntegral: 10, virtualSalesCount: spu.virtualSalesCount,
      salesCount: spu.salesCount, browseCount: spu.browseCount, status: spu.status, createTime: daysAgo(300 - i * 7),
    };
  });
}

/** Sample comments by members of the member centre on the sample products. */
export function commentRows(): Json[] {
  const spus = spuRows();
  return COMMENTS.map(([spuIndex, memberIndex, descriptionScores, benefitScores, content, replyContent, visible], i) => {
    const spu = spus[spuIndex]!;
    const skus = spu.skus as Json[];
    const member = MEMBERS[memberIndex % MEMBERS.length]!;
    return {
      userId: member.id, userNickname: member.nickname, userAvatar: picture(member.nickname.slice(0, 1), '#909399'), anonymous: false,
      spuId: spu.id, spuName: spu.name, skuId: skus[i % skus.length]!.id, skuPicUrl: spu.picUrl,
      skuProperties: (skus[i % skus.length]!.properties as Json[]) ?? [],
      descriptionScores, benefitScores, scores: Math.round((descriptionScores + benefitScores) / 2), content, picUrls: [],
      replyStatus: replyContent !== '', replyContent, replyTime: replyContent ? daysAgo(40 - i, 120) : null,
      visible, orderId: 2000 + i, createTime: daysAgo(40 - i * 2),
    };
  });
}

// Sample activities of the school's course shop over the sample catalogue's SKUs: every kind has
// running and closed activities, group buys and bargains have their members and helpers.

import { MEMBERS } from '../member/samples.js';
import { spuRows } from '../mallProduct/catalogue.js';
import { daysAgo, picture } from '../mallProduct/samples.js';

type Json = Record<string, unknown>;

const DAY = 86_400_000;
const HOUR = 3_600_000;

/** [name, start, end, enabled] — the daily flash-sale time slots. */
export const TIME_SLOTS: Array<[string, string, string, boolean]> = [
  ['早场', '08:00:00', '09:59:59', true],
  ['上午场', '10:00:00', '11:59:59', true],
  ['午间场', '12:00:00', '13:59:59', true],
  ['下午场', '14:00:00', '15:59:59', true],
  ['课间场', '16:00:00', '17:59:59', true],
  ['傍晚场', '18:00:00', '19:59:59', true],
  ['晚自习场', '20:00:00', '21:59:59', true],
  ['夜猫场', '22:00:00', '23:59:59', false],
  ['凌晨场', '00:00:00', '01:59:59', false],
  ['开学季专场', '09:00:00', '11:00:00', true],
  ['考试周专场', '19:00:00', '21:00:00', true],
  ['毕业季专场', '15:00:00', '17:00:00', false],
];

export const timeSlotRows = (): Json[] =>
  TIME_SLOTS.map(([name, startTime, endTime, enabled], i) => ({
    name, startTime, endTime, sliderPicUrls: [picture(name.slice(0, 2), '#f56c6c')], status: enabled ? 0 : 1, createTime: daysAgo(200 - i),
  }));

/** A sample product and its SKUs as the catalogue has them (money in fen). */
export function sampleSpu(spuId: number): Json & { skus: Json[] } {
  const spu = spuRows().find((row) => row.id === spuId);
  if (!spu) throw new Error(`sample activities: unknown product ${spuId}`);
  return spu as Json & { skus: Json[] };
}

/** The figures of the product an activity's list row shows. */
export function productFigures(spuId: number): Json {
  const spu = sampleSpu(spuId);
  return { spuName: spu.name, picUrl: spu.picUrl, marketPrice: spu.marketPrice };
}

/** Activity period: running (from `startDays` ago for `days`) or, for closed ones, already over. */
function period(startDays: number, days: number): Json {
  const startTime = daysAgo(startDays);
  return { startTime, endTime: startTime + days * DAY };
}

const skusOf = (spuId: number, count?: number): Json[] => sampleSpu(spuId).skus.slice(0, count);

/** [name, product, how many of its SKUs (all when absent), closed, slot ids] */
const SECKILLS: Array<[string, number, number | undefined, boolean, number[]]> = [
  ['ThinkPad 开学季秒杀', 1, 2, false, [1, 2]],
  ['机械键盘限量秒杀', 3, undefined, false, [3]],
  ['Python 教材整点秒杀', 4, undefined, false, [2, 4, 6]],
  ['无线鼠标课间秒杀', 10, undefined, true, [5]],
  ['树莓派套件夜场秒杀', 7, undefined, true, [7]],
];

export const seckillRows = (): Json[] =>
  SECKILLS.map(([name, spuId, count, closed, configIds], i) => {
    const products = skusOf(spuId, count).map((sku, k) => ({
      skuId: sku.id, spuId, stock: 5 + k, seckillPrice: Math.round(Number(sku.price) * 0.8),
    }));
    const stock = products.reduce((sum, p) => sum + p.stock, 0);
    return {
      name, ...period(closed ? 60 : 3, closed ? 7 : 30), configIds, totalLimitCount: 2, singleLimitCount: 1, sort: i + 1, spuId,
      remark: closed ? '活动已结束' : '', status: closed ? 1 : 0, products, ...productFigures(spuId),
      stock: closed ? 0 : stock - 1, totalStock: stock, createTime: daysAgo(70 - i * 3),
    };
  });

/** [name, product, group size, hours, virtual group, closed, groups, successful groups, buys] */
const COMBINATIONS: Array<[string, number, number, number, boolean, boolean, number, number, number]> = [
  ['Python 教材三人团', 4, 3, 24, true, false, 6, 4, 15],
  ['机械键盘两人团', 3, 2, 48, false, false, 3, 2, 5],
  ['Linux 运维教材同学团', 11, 5, 72, false, false, 2, 0, 4],
  ['STM32 套件实验小组团', 6, 4, 24, true, true, 5, 5, 20],
];

export const combinationRows = (): Json[] =>
  COMBINATIONS.map(([name, spuId, userSize, limitDuration, virtualGroup, closed, groupCount, groupSuccessCount, recordCount], i) => ({
    name, ...period(closed ? 50 : 5, closed ? 10 : 40), userSize, limitDuration, totalLimitCount: 3, singleLimitCount: 1, virtualGroup, spuId,
    remark: '', status: closed ? 1 : 0,
    products: skusOf(spuId).map((sku) => ({ spuId, skuId: sku.id, combinationPrice: Math.round(Number(sku.price) * 0.85) })),
    ...productFigures(spuId), groupCount, groupSuccessCount, recordCount, createTime: daysAgo(60 - i * 4),
  }));

/** [name, product, SKU index, helpers needed, helps per friend, closed] */
const BARGAINS: Array<[string, number, number, number, number, boolean]> = [
  ['Java Web 教材砍到底', 12, 0, 5, 2, false],
  ['ThinkPad 32GB 砍价免单', 1, 1, 20, 3, false],
  ['键盘茶轴好友砍', 3, 2, 3, 2, true],
];

export const bargainRows = (): Json[] =>
  BARGAINS.map(([name, spuId, skuIndex, helpMaxCount, bargainCount, closed], i) => {
    const sku = sampleSpu(spuId).skus[skuIndex]!;
    const price = Number(sku.price);
    return {
      name, ...period(closed ? 45 : 2, closed ? 5 : 20), helpMaxCount, bargainCount, totalLimitCount: 1, singleLimitCount: 1,
      randomMinPrice: Math.round(price / 100), randomMaxPrice: Math.round(price / 20), spuId, skuId: sku.id,
      bargainFirstPrice: price, bargainMinPrice: Math.round(price * 0.5), stock: closed ? 0 : 10 - i, totalStock: 10, remark: '',
      status: closed ? 1 : 0, ...productFigures(spuId), recordUserCount: 4 - i, recordSuccessUserCount: 1, helpUserCount: 6 - i,
      createTime: daysAgo(50 - i * 5),
    };
  });

/** [product, points, price share, closed] */
const POINTS: Array<[number, number, number, boolean]> = [
  [10, 300, 0, false],
  [4, 500, 0.5, false],
  [11, 800, 0.3, false],
  [2, 20000, 0.9, true],
];

export const pointRows = (): Json[] =>
  POINTS.map(([spuId, point, share, closed], i) => {
    const products = skusOf(spuId).map((sku) => ({
      skuId: sku.id, spuId, stock: Math.min(10, Number(sku.stock)), price: Math.round(Number(sku.price) * share), point, count: 1,
    }));
    const totalStock = products.reduce((sum, p) => sum + p.stock, 0);
    return {
      spuId, sort: i + 1, remark: closed ? '已兑完' : '', status: closed ? 1 : 0, products, ...productFigures(spuId),
      stock: closed ? 0 : totalStock - i, totalStock, createTime: daysAgo(40 - i * 2),
    };
  });

/** [name, products, closed] — discounts by amount (type 1) on the first product, by percentage (2) on the others. */
const DISCOUNTS: Array<[string, number[], boolean]> = [
  ['开学季教材限时折扣', [4, 12], false],
  ['机房外设周末特惠', [3, 10], false],
  ['毕业季笔记本清仓', [2], true],
];

export const discountRows = (): Json[] =>
  DISCOUNTS.map(([name, spuIds, closed], i) => ({
    name, ...period(closed ? 30 : 1, closed ? 3 : 14), remark: '', status: closed ? 1 : 0, spuId: spuIds[0],
    products: spuIds.flatMap((spuId, k) =>
      skusOf(spuId).map((sku) =>
        k === 0
          ? { skuId: sku.id, spuId, discountType: 1, discountPrice: Math.round(Number(sku.price) * 0.1), discountPercent: 9000 }
          : { skuId: sku.id, spuId, discountType: 2, discountPercent: 8500, discountPrice: Math.round(Number(sku.price) * 0.15) },
      ),
    ),
    createTime: daysAgo(20 - i * 2),
  }));

const avatarOf = (nickname: string) => picture(nickname.slice(0, 1), '#909399');

/**
 * Group-buy records: per group a leader (headId 0) and members (headId the leader's id), ids in
 * order so that every member follows its leader on the same page.
 */
export function combinationRecordRows(): Json[] {
  const records: Json[] = [];
  const groups: Array<[number, number, number]> = [
    // [activity index, members besides the leader, status]
    [0, 2, 1], [0, 1, 0], [1, 1, 1], [3, 3, 1], [2, 1, 2], [0, 1, 1],
  ];
  let member = 0;
  groups.forEach(([activityIndex, others, status], g) => {
    const activity = COMBINATIONS[activityIndex]!;
    const [, spuId, userSize, limitDuration, virtualGroup] = activity;
    const figures = productFigures(spuId);
    const startTime = daysAgo(10 - g, 30);
    const leaderId = records.length + 1;
    for (let k = 0; k <= others; k++) {
      const m = MEMBERS[member++ % MEMBERS.length]!;
      records.push({
        id: leaderId + k, userId: m.id, avatar: avatarOf(m.nickname), nickname: m.nickname, headId: k === 0 ? 0 : leaderId,
        activityId: activityIndex + 1, spuId, spuName: figures.spuName, picUrl: figures.picUrl, userSize, userCount: others + 1,
        virtualGroup: virtualGroup && status === 1 && others + 1 < userSize, startTime, endTime: startTime + limitDuration * HOUR,
        status, createTime: startTime + k * 20 * 60_000,
      });
    }
  });
  return records;
}

/** [activity index, member index, helps so far, status, order id] */
const BARGAIN_RECORDS: Array<[number, number, number, number, number | null]> = [
  [0, 0, 5, 2, 3101], [0, 3, 2, 1, null], [1, 5, 4, 1, null], [1, 7, 0, 3, null], [2, 9, 3, 2, 3102],
];

export function bargainRecordRows(): Json[] {
  const activities = bargainRows();
  return BARGAIN_RECORDS.map(([activityIndex, memberIndex, helped, status, orderId], i) => {
    const activity = activities[activityIndex]!;
    const m = MEMBERS[memberIndex % MEMBERS.length]!;
    const first = Number(activity.bargainFirstPrice);
    const min = Number(activity.bargainMinPrice);
    const reduced = status === 2 ? first - min : Math.round(((first - min) * helped) / (Number(activity.helpMaxCount) + 1));
    const createTime = daysAgo(8 - i, 45);
    return {
      userId: m.id, avatar: avatarOf(m.nickname), nickname: m.nickname, activityId: activityIndex + 1,
      activity: { name: activity.name, bargainMinPrice: min, helpMaxCount: activity.helpMaxCount },
      bargainFirstPrice: first, bargainPrice: first - reduced, helpCount: Math.max(0, Number(activity.helpMaxCount) - helped),
      status, endTime: createTime + DAY, orderId, createTime,
    };
  });
}

/** Each record's helpers: members after the initiator, splitting what was cut so far. */
export function bargainHelpRows(): Json[] {
  const records = bargainRecordRows();
  const helps: Json[] = [];
  records.forEach((record, i) => {
    const [, memberIndex, helped] = BARGAIN_RECORDS[i]!;
    const cut = Number(record.bargainFirstPrice) - Number(record.bargainPrice);
    for (let k = 0; k < helped; k++) {
      const m = MEMBERS[(memberIndex + k + 1) % MEMBERS.length]!;
      const share = k === helped - 1 ? cut - Math.floor(cut / helped) * (helped - 1) : Math.floor(cut / helped);
      helps.push({
        recordId: i + 1, userId: m.id, avatar: avatarOf(m.nickname), nickname: m.nickname, reducePrice: share,
        createTime: Number(record.createTime) + (k + 1) * 15 * 60_000,
      });
    }
  });
  return helps;
}

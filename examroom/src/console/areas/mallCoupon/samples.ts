import { MEMBERS, daysAgo } from '../member/samples.js';

const DAY = 86_400_000;

interface TemplateSample {
  name: string;
  description: string;
  status: number;
  productScope: number;
  productScopeValues: number[];
  discountType: number;
  discountPrice: number | null;
  discountPercent: number | null;
  discountLimitPrice: number | null;
  usePrice: number;
  takeType: number;
  totalCount: number;
  takeLimitCount: number;
  takeCount: number;
  validityType: number;
  validStartTime: number | null;
  validEndTime: number | null;
  fixedStartTerm: number | null;
  fixedEndTerm: number | null;
}

const amountOff = (discountPrice: number, usePrice: number) =>
  ({ discountType: 1, discountPrice, discountPercent: null, discountLimitPrice: null, usePrice });
const percentOff = (discountPercent: number, discountLimitPrice: number, usePrice: number) =>
  ({ discountType: 2, discountPrice: null, discountPercent, discountLimitPrice, usePrice });
const fixedDates = (fromDaysAgo: number, days: number) => ({
  validityType: 1, validStartTime: daysAgo(fromDaysAgo), validEndTime: daysAgo(fromDaysAgo) + days * DAY, fixedStartTerm: null, fixedEndTerm: null,
});
const term = (fixedStartTerm: number, fixedEndTerm: number) =>
  ({ validityType: 2, validStartTime: null, validEndTime: null, fixedStartTerm, fixedEndTerm });

/** Templates of every scope, discount, take and validity type; 期末冲刺券 (closed) is disabled. */
export const COUPON_TEMPLATES: TemplateSample[] = [
  { name: '开学季满 100 减 10', description: '全场通用，开学季限时领取', status: 0, productScope: 1, productScopeValues: [], ...amountOff(1000, 10000),
    takeType: 1, totalCount: 500, takeLimitCount: 2, takeCount: 128, ...fixedDates(20, 40) },
  { name: '编程教材 8.5 折', description: '编程教材分类专享', status: 0, productScope: 3, productScopeValues: [7], ...percentOff(85, 3000, 0),
    takeType: 1, totalCount: -1, takeLimitCount: -1, takeCount: 64, ...term(0, 7) },
  { name: '笔记本电脑立减 200', description: '指定笔记本可用', status: 0, productScope: 2, productScopeValues: [1, 2], ...amountOff(20000, 300000),
    takeType: 2, totalCount: -1, takeLimitCount: -1, takeCount: 12, ...fixedDates(10, 60) },
  { name: '新生见面礼 5 元', description: '新注册会员自动发放', status: 0, productScope: 1, productScopeValues: [], ...amountOff(500, 0),
    takeType: 3, totalCount: -1, takeLimitCount: -1, takeCount: 22, ...term(1, 30) },
  { name: '实训套件 9 折', description: '实训套件分类可用', status: 0, productScope: 3, productScopeValues: [3], ...percentOff(90, 5000, 10000),
    takeType: 2, totalCount: -1, takeLimitCount: -1, takeCount: 8, ...term(0, 15) },
  { name: '期末冲刺券', description: '期末复习资料专用，已停止发放', status: 1, productScope: 1, productScopeValues: [], ...amountOff(300, 3000),
    takeType: 1, totalCount: 200, takeLimitCount: 1, takeCount: 200, ...fixedDates(90, 30) },
  { name: '竞赛获奖奖励券', description: '技能竞赛获奖学生专享', status: 0, productScope: 1, productScopeValues: [], ...amountOff(5000, 20000),
    takeType: 2, totalCount: -1, takeLimitCount: -1, takeCount: 3, ...term(0, 90) },
  { name: '键鼠套装满 200 减 30', description: '指定外设可用', status: 0, productScope: 2, productScopeValues: [3], ...amountOff(3000, 20000),
    takeType: 1, totalCount: 100, takeLimitCount: 1, takeCount: 37, ...fixedDates(5, 25) },
];

const COUPON_STATUSES = [1, 2, 3];

/** Coupons of the first templates held by the first members: each status and each take type. */
export const COUPONS = MEMBERS.slice(0, 12).flatMap((member, m) =>
  [0, 1, 2].map((k) => {
    const templateIndex = (m + k * 3) % COUPON_TEMPLATES.length;
    const template = COUPON_TEMPLATES[templateIndex]!;
    const status = COUPON_STATUSES[(m + k) % COUPON_STATUSES.length]!;
    const taken = daysAgo(30 - m - k * 2, m * 7);
    return {
      templateId: templateIndex + 1,
      userId: member.id,
      nickname: member.nickname,
      name: template.name,
      productScope: template.productScope,
      discountType: template.discountType,
      discountPrice: template.discountPrice,
      discountPercent: template.discountPercent,
      takeType: template.takeType,
      status,
      useTime: status === 2 ? taken + DAY : null,
      createTime: taken,
    };
  }),
);

/** Reward activities: amount and count conditions, each scope, running and closed. */
export const REWARD_ACTIVITIES = [
  { name: '开学季满减送', startTime: daysAgo(10), endTime: daysAgo(10) + 40 * DAY, conditionType: 10, productScope: 1, productScopeValues: [],
    remark: '全场满额立减并送优惠券', status: 0,
    rules: [
      { limit: 10000, discountPrice: 1000, freeDelivery: false, point: 0, giveCouponTemplateCounts: {} },
      { limit: 30000, discountPrice: 4000, freeDelivery: true, point: 100, giveCouponTemplateCounts: { 3: 1 } },
    ] },
  { name: '教材满 3 件包邮', startTime: daysAgo(5), endTime: daysAgo(5) + 30 * DAY, conditionType: 20, productScope: 3, productScopeValues: [7],
    remark: '编程教材分类', status: 0,
    rules: [{ limit: 3, discountPrice: 0, freeDelivery: true, point: 20, giveCouponTemplateCounts: {} }] },
  { name: '笔记本以旧换新', startTime: daysAgo(60), endTime: daysAgo(30), conditionType: 10, productScope: 2, productScopeValues: [1, 2],
    remark: '活动已结束', status: 1,
    rules: [{ limit: 400000, discountPrice: 20000, freeDelivery: true, point: 500, giveCouponTemplateCounts: { 5: 2 } }] },
];

// Sample records of the mall's delivery and brokerage: the school's course shop ships books and
// lab kits, students pick them up at campus stores, and student promoters earn commission.

import { MEMBERS, daysAgo } from '../member/samples.js';

export { daysAgo };

/** The console account bound to every staffed store: the administrator (user 1). */
export const STORE_CLERK_ID = 1;

/** [code, name, sort] */
export const EXPRESS_COMPANIES: Array<[string, string, number]> = [
  ['SF', '顺丰速运', 1], ['ZTO', '中通快递', 2], ['YTO', '圆通速递', 3], ['STO', '申通快递', 4], ['YD', '韵达速递', 5],
  ['JD', '京东物流', 6], ['EMS', '中国邮政 EMS', 7], ['JTSD', '极兔速递', 8], ['DBL', '德邦快递', 9], ['YZPY', '邮政快递包裹', 10],
  ['HTKY', '百世快递', 11], ['ZJS', '宅急送', 12],
];

/** Area ids of the sample templates: 1 is the whole country; provinces by their codes. */
export const FREIGHT_TEMPLATES = [
  {
    name: '教材包邮（全国）', chargeMode: 1, sort: 1,
    charges: [{ areaIds: [1], startCount: 1, startPrice: 800, extraCount: 1, extraPrice: 200 }],
    frees: [{ areaIds: [110000, 310000], freeCount: 2, freePrice: 5900 }],
  },
  {
    name: '实训套件按重量', chargeMode: 2, sort: 2,
    charges: [
      { areaIds: [110000, 310000, 330000], startCount: 1, startPrice: 1000, extraCount: 1, extraPrice: 300 },
      { areaIds: [440000, 510000], startCount: 1, startPrice: 2500, extraCount: 1, extraPrice: 1000 },
    ],
    frees: [],
  },
  {
    name: '机房设备按体积', chargeMode: 3, sort: 3,
    charges: [{ areaIds: [1], startCount: 1, startPrice: 3000, extraCount: 1, extraPrice: 1500 }],
    frees: [{ areaIds: [110000], freeCount: 3, freePrice: 50000 }],
  },
  {
    name: '证书与资料快递', chargeMode: 1, sort: 4,
    charges: [{ areaIds: [1], startCount: 2, startPrice: 500, extraCount: 5, extraPrice: 1000 }],
    frees: [],
  },
];

/** [name, phone, introduction, area id, detail address, opening, closing, latitude, longitude, staff] */
export const PICK_UP_STORES: Array<[string, string, string, number, string, string, string, number, number, number[]]> = [
  ['星河校区图书服务部', '13912345601', '教材与教辅领取', 110108, '北京市海淀区学院路 37 号 图书馆一层', '08:00:00', '20:00:00', 39.98123, 116.34712, [STORE_CLERK_ID, 4]],
  ['实训楼耗材领取点', '13912345602', '实训耗材与开发板', 110108, '北京市海淀区学院路 37 号 实训楼 B102', '09:00:00', '17:30:00', 39.98211, 116.34855, [STORE_CLERK_ID]],
  ['东校区快递驿站', '13912345603', '快递代收与自提', 110101, '北京市东城区和平里东街 8 号 学生服务中心', '07:30:00', '21:00:00', 39.99604, 116.48021, [5]],
  ['继续教育学院服务台', '13912345604', '证书与资料领取', 110101, '北京市东城区东四北大街 107 号', '08:30:00', '17:00:00', 39.93412, 116.41701, []],
];

/** Users of role 5 (教务主任) are the ones the staff picker offers. */
export const STORE_STAFF_ROLE_ID = 5;

const member = (id: number) => MEMBERS.find((m) => m.id === id)!;

/** [member id, promoter (null: none), brokerage enabled] — 101 heads two levels of promoters. */
const PROMOTERS: Array<[number, number | null, boolean]> = [
  [101, null, true], [102, 101, true], [103, 101, true], [104, 101, false],
  [105, 102, true], [106, 102, false], [107, 103, true], [108, null, true],
  [109, 108, true], [110, null, false], [111, 105, true], [112, null, true],
];

/** [buyer, promoter, level, order id, commission in fen, status] — order ids as the order table numbers them. */
const COMMISSIONS: Array<[number, number, 1 | 2, number, number, number]> = [
  [102, 101, 1, 1, 1280, 1], [103, 101, 1, 2, 990, 1], [104, 101, 1, 3, 2450, 0], [105, 101, 2, 4, 360, 1],
  [106, 101, 2, 5, 520, 0], [107, 101, 2, 6, 150, 2], [105, 102, 1, 4, 880, 1], [106, 102, 1, 5, 1200, 0],
  [107, 103, 1, 6, 640, 1], [109, 108, 1, 7, 1990, 1], [111, 105, 1, 8, 730, 0], [111, 102, 2, 8, 240, 0],
];

export const BROKERAGE_RECORDS = [
  ...COMMISSIONS.map(([buyer, promoter, level, orderId, price, status], i) => ({
    userId: promoter, userAvatar: '', userNickname: member(promoter).nickname, bizType: 1, bizId: String(orderId),
    title: '获得推广佣金', price, description: `下单用户 ${member(buyer).nickname} 的订单佣金`, status,
    unfreezeTime: daysAgo(20 - i - 7), sourceUserId: buyer, sourceUserAvatar: '', sourceUserNickname: member(buyer).nickname,
    sourceUserLevel: level, createTime: daysAgo(20 - i, 30),
  })),
  ...[101, 102, 108, 103, 109, 105, 101, 107, 112, 111].map((userId, i) => ({
    userId, userAvatar: '', userNickname: member(userId).nickname, bizType: 2, bizId: String(i + 1), title: '提现申请',
    price: -(1000 + i * 150), description: '申请提现佣金', status: 1, unfreezeTime: null, sourceUserId: null,
    sourceUserAvatar: '', sourceUserNickname: '', sourceUserLevel: null, createTime: daysAgo(8 - (i % 5), i * 11),
  })),
];

function sumOf(values: number[]): number {
  return values.reduce((a, b) => a + b, 0);
}

export const BROKERAGE_USERS = PROMOTERS.map(([id, bindUserId, brokerageEnabled], i) => {
  const direct = PROMOTERS.filter(([, bind]) => bind === id).map(([uid]) => uid);
  const earned = COMMISSIONS.filter(([, promoter]) => promoter === id);
  return {
    id, avatar: '', nickname: member(id).nickname, brokerageEnabled, brokerageTime: daysAgo(150 - i * 4),
    bindUserId, bindUserTime: bindUserId === null ? null : daysAgo(120 - i * 3),
    brokerageUserCount: direct.length + PROMOTERS.filter(([, bind]) => bind !== null && direct.includes(bind)).length,
    brokerageOrderCount: earned.length, brokerageOrderPrice: sumOf(earned.map((c) => c[4])) * 10,
    withdrawPrice: i % 3 === 0 ? 2000 + i * 100 : 0, withdrawCount: i % 3 === 0 ? 1 : 0,
    price: sumOf(earned.filter((c) => c[5] === 1).map((c) => c[4])), frozenPrice: sumOf(earned.filter((c) => c[5] === 0).map((c) => c[4])),
    createTime: daysAgo(160 - i * 4),
  };
});

/** [user, type, name, account, bank, status, audit reason, remark] */
const WITHDRAWALS: Array<[number, number, string, string, number | null, number, string, string]> = [
  [101, 1, '', '', null, 0, '', '月度佣金'], [102, 2, '李思雨', '6222020200112233445', 0, 0, '', '学费补贴'],
  [108, 3, '黄嘉怡', 'wx_huangjy', null, 10, '', ''], [103, 4, '张浩然', 'zhanghr@163.com', null, 11, '', '已到账'],
  [109, 2, '周俊杰', '6217000010002345678', 1, 20, '银行卡户名与实名不一致', ''], [105, 1, '', '', null, 21, '钱包服务暂停', ''],
  [101, 4, '王晓明', '13800138000', null, 0, '', ''], [107, 3, '赵子涵', 'wx_zhaozh', null, 10, '', '竞赛奖励'],
  [112, 2, '马诗涵', '6228480010203040506', 2, 0, '', ''], [111, 1, '', '', null, 11, '', ''],
  [102, 4, '李思雨', 'lisiyu@qq.com', null, 20, '账号信息有误', ''], [108, 2, '黄嘉怡', '6222000011112222333', 5, 0, '', '实训补助'],
];

export const BROKERAGE_WITHDRAWS = WITHDRAWALS.map(([userId, type, name, accountNo, bankName, status, auditReason, remark], i) => {
  const price = 1000 + i * 150;
  return {
    userId, userNickname: member(userId).nickname, price, feePrice: Math.round(price * 0.01), type, name, accountNo, bankName,
    bankAddress: type === 2 ? '北京市海淀区学院路支行' : '', accountQrCodeUrl: '',
    status, auditTime: status === 0 ? null : daysAgo(6 - (i % 5), 60), auditReason, remark, createTime: daysAgo(8 - (i % 5), i * 11),
  };
});

// Sample records of the payment service: the school's course shop and canteen wallet take payments.

const DAY = 86_400_000;
/** Records are dated back from 2026-03-01 so that every list shows stable times. */
export const BASE_TIME = Date.UTC(2026, 2, 1, 1, 30);

export function daysAgo(days: number, minutes = 0): number {
  return BASE_TIME - days * DAY + minutes * 60_000;
}

export const APPS = [
  { id: 1, appKey: 'course-shop', name: '课程商城', status: 0, remark: '网络课程与教材收费', orderNotifyUrl: 'http://127.0.0.1:48080/admin-api/shop/order/update-paid', refundNotifyUrl: 'http://127.0.0.1:48080/admin-api/shop/order/update-refunded', transferNotifyUrl: '' },
  { id: 2, appKey: 'exam-fee', name: '考试报名费', status: 0, remark: '计算机等级考试报名', orderNotifyUrl: 'http://127.0.0.1:48080/admin-api/exam/fee/update-paid', refundNotifyUrl: 'http://127.0.0.1:48080/admin-api/exam/fee/update-refunded', transferNotifyUrl: 'http://127.0.0.1:48080/admin-api/exam/fee/update-transferred' },
  { id: 3, appKey: 'canteen-wallet', name: '食堂钱包', status: 1, remark: '暂停充值', orderNotifyUrl: 'http://127.0.0.1:48080/admin-api/canteen/update-paid', refundNotifyUrl: 'http://127.0.0.1:48080/admin-api/canteen/update-refunded', transferNotifyUrl: '' },
];

/** Configured channels: the course shop takes alipay_pc and mock, the exam fee WeChat Native and the wallet. */
export const CHANNELS = [
  { id: 1, appId: 1, code: 'alipay_pc', status: 0, feeRate: 0.6, remark: '', config: JSON.stringify({ appId: '2021000122671234', serverUrl: 'https://openapi.alipay.com/gateway.do', signType: 'RSA2', mode: 1, privateKey: 'MIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIBAQCexamplekey', alipayPublicKey: 'MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAexamplepub', appCertContent: '', alipayPublicCertContent: '', rootCertContent: '', encryptType: '', encryptKey: '' }) },
  { id: 2, appId: 1, code: 'mock', status: 0, feeRate: 0, remark: '测试用', config: JSON.stringify({ name: 'mock-conf' }) },
  { id: 3, appId: 2, code: 'wx_native', status: 0, feeRate: 0.6, remark: '', config: JSON.stringify({ appId: 'wx5d2b1a9e7c3f6a10', mchId: '1600123456', apiVersion: 'v3', mchKey: '', keyContent: '', privateKeyContent: '-----BEGIN PRIVATE KEY-----\nMIIEexample\n-----END PRIVATE KEY-----', certSerialNo: '5A1B2C3D4E5F60718293A4B5C6D7E8F901234567', apiV3Key: 'a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5d6' }) },
  { id: 4, appId: 2, code: 'wallet', status: 0, feeRate: 0, remark: '', config: JSON.stringify({ name: 'mock-conf' }) },
];

const SUBJECTS: Array<[string, string, number]> = [
  ['Python 程序设计（网课）', 'Python 程序设计 48 课时', 19900],
  ['计算机等级考试二级报名', '2026 年 3 月场次', 13700],
  ['Office 高级应用教材', '教材一本，含练习光盘', 4580],
  ['网络工程实训包', '交换机配置实训 16 课时', 29900],
  ['Java Web 开发（网课）', 'Java Web 开发 64 课时', 25900],
  ['食堂钱包充值', '充值 100 元', 10000],
  ['数据库原理教材', 'MySQL 版，第 3 版', 5200],
];
const NAMES = ['王晓明', '李思雨', '张浩然', '刘欣怡', '陈宇航', '杨雨桐', '赵子涵', '黄嘉怡', '周俊杰', '吴梦琪', '徐天宇'];
const ORDER_CHANNELS = ['alipay_pc', 'wx_native', 'mock', 'alipay_qr', 'wallet'];

export const ORDERS = Array.from({ length: 24 }, (_, i) => {
  const [subject, body, price] = SUBJECTS[i % SUBJECTS.length]!;
  const status = i % 6 === 5 ? 20 : i % 4 === 3 ? 0 : 10;
  const paid = status === 10;
  const channelCode = ORDER_CHANNELS[i % ORDER_CHANNELS.length]!;
  const appId = (i % 2) + 1;
  return {
    id: i + 1,
    appId,
    appName: APPS[appId - 1]!.name,
    merchantOrderId: `M2026${String(1001 + i)}`,
    no: paid || status === 20 ? `P202602${String(10000 + i * 37)}` : '',
    channelOrderNo: paid ? `${channelCode.startsWith('wx') ? '4200' : '2026'}${String(88001234 + i * 91)}` : '',
    channelUserId: paid ? `u${String(3000 + i)}` : '',
    channelCode: status === 0 ? '' : channelCode,
    status,
    price,
    refundPrice: paid && i % 5 === 0 ? price : 0,
    channelFeePrice: paid ? Math.round((price * 60) / 10000) : 0,
    channelFeeRate: paid ? 60 : 0,
    subject,
    body,
    userIp: `10.12.3.${20 + i}`,
    notifyUrl: APPS[appId - 1]!.orderNotifyUrl,
    successTime: paid ? daysAgo(30 - i, 5) : null,
    expireTime: daysAgo(30 - i, 120),
    createTime: daysAgo(30 - i),
    updateTime: daysAgo(30 - i, 5),
    extension: { channelNotifyData: paid ? JSON.stringify({ trade_no: `T${i}`, trade_status: 'TRADE_SUCCESS', total_amount: (price / 100).toFixed(2) }) : '' },
  };
});

export const REFUNDS = Array.from({ length: 22 }, (_, i) => {
  const order = ORDERS[i]!;
  const status = i % 5 === 4 ? 20 : i % 3 === 2 ? 0 : 10;
  return {
    id: i + 1,
    appId: order.appId,
    appName: order.appName,
    merchantOrderId: order.merchantOrderId,
    merchantRefundId: `R2026${String(2001 + i)}`,
    no: `RF202602${String(50000 + i * 13)}`,
    channelOrderNo: order.channelOrderNo || `2026${String(88001234 + i * 91)}`,
    channelRefundNo: status === 10 ? `RC${String(77001200 + i)}` : '',
    channelCode: order.channelCode || 'alipay_pc',
    status,
    payPrice: order.price,
    refundPrice: i % 2 === 0 ? order.price : Math.round(order.price / 2),
    reason: i % 2 === 0 ? '学生退课' : '重复报名',
    userIp: order.userIp,
    notifyUrl: APPS[order.appId - 1]!.refundNotifyUrl,
    channelErrorCode: status === 20 ? 'ACQ.TRADE_HAS_CLOSE' : '',
    channelErrorMsg: status === 20 ? '交易已关闭' : '',
    channelNotifyData: status === 10 ? JSON.stringify({ refund_status: 'REFUND_SUCCESS' }) : '',
    successTime: status === 10 ? daysAgo(20 - i / 2, 30) : null,
    createTime: daysAgo(20 - i / 2),
    updateTime: daysAgo(20 - i / 2, 30),
  };
});

export const TRANSFERS = Array.from({ length: 22 }, (_, i) => {
  const type = (i % 2) + 1;
  const status = i % 4 === 3 ? 20 : i % 4 === 2 ? 0 : 10;
  const name = NAMES[i % NAMES.length]!;
  return {
    id: i + 1,
    appId: 2,
    no: `TF202602${String(30000 + i * 17)}`,
    merchantTransferId: String(9001 + i),
    channelTransferNo: status === 10 ? `CT${String(66001000 + i)}` : '',
    type,
    status,
    price: 5000 + i * 250,
    subject: i % 3 === 0 ? '竞赛奖学金' : '助教补贴',
    userName: name,
    alipayLogonId: type === 1 ? `1380013${String(1000 + i)}` : '',
    openid: type === 2 ? `oUpF8uMuAJO_M2pxb1Q9zNjWeS${String(10 + i)}` : '',
    channelCode: type === 1 ? 'alipay_pc' : 'wx_app',
    userIp: '10.12.3.8',
    notifyUrl: APPS[1]!.transferNotifyUrl,
    channelNotifyData: status === 10 ? JSON.stringify({ status: 'SUCCESS' }) : '',
    successTime: status === 10 ? daysAgo(15 - i / 2, 3) : null,
    createTime: daysAgo(15 - i / 2),
  };
});

export const NOTIFIES = Array.from({ length: 22 }, (_, i) => {
  const order = ORDERS[i]!;
  const status = i % 5 === 4 ? 20 : i % 7 === 6 ? 22 : 10;
  const times = status === 10 ? 1 : 9;
  return {
    id: i + 1,
    appId: order.appId,
    appName: order.appName,
    merchantOrderId: order.merchantOrderId,
    type: (i % 3) + 1,
    dataId: order.id,
    status,
    notifyTimes: times,
    maxNotifyTimes: 9,
    lastExecuteTime: daysAgo(30 - i, 6),
    nextNotifyTime: status === 10 ? null : daysAgo(30 - i, 600),
    createTime: daysAgo(30 - i, 5),
    updateTime: daysAgo(30 - i, 6),
    logs: Array.from({ length: Math.min(times, 3) }, (_, k) => ({
      id: i * 10 + k + 1,
      status: status === 10 ? 10 : 22,
      notifyTimes: k + 1,
      lastExecuteTime: daysAgo(30 - i, 6 + k * 15),
      response: status === 10 ? '{"code":0,"data":true,"msg":""}' : 'Connection refused',
    })),
  };
});

export const WALLETS = Array.from({ length: 22 }, (_, i) => ({
  id: i + 1,
  userId: 101 + i,
  userType: 1,
  balance: 12_000 - i * 300,
  totalExpense: 8_000 + i * 150,
  totalRecharge: 20_000 + i * 300 - i * 150,
  freezePrice: i % 6 === 0 ? 500 : 0,
  createTime: daysAgo(60 - i),
}));

export const WALLET_TRANSACTIONS = WALLETS.flatMap((wallet) =>
  [
    { title: '钱包充值', price: 20_000 },
    { title: '课程购买：Python 程序设计', price: -6_000 },
    { title: '食堂消费', price: -2_000 },
  ].map((t, k) => ({ walletId: wallet.id, title: t.title, price: t.price, createTime: daysAgo(50 - wallet.id, k * 90) })),
).map((t, i) => ({ id: i + 1, ...t }));

/** Balances after each transaction, in the order they happened. */
export function withBalances<T extends { walletId: number; price: number }>(rows: T[]): Array<T & { balance: number }> {
  const running = new Map<number, number>();
  return rows.map((row) => {
    const balance = (running.get(row.walletId) ?? 0) + row.price;
    running.set(row.walletId, balance);
    return { ...row, balance };
  });
}

export const RECHARGE_PACKAGES: Array<[string, number, number, number]> = [
  ['充 50 送 5', 5000, 500, 0],
  ['充 100 送 15', 10000, 1500, 0],
  ['充 200 送 40', 20000, 4000, 0],
  ['新生充值礼包', 3000, 1000, 0],
  ['期末冲刺套餐', 8800, 1200, 1],
];

/** The products of the demo order dialog (id, name, price in fen). */
export const DEMO_PRODUCTS: Array<[number, string, number]> = [
  [1, '华为手机', 1],
  [2, '小米电视', 10],
  [3, '苹果手表', 100],
  [4, '华硕笔记本', 1000],
  [5, '蔚来汽车', 200000],
];

export { NAMES };

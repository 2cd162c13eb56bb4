import { group, hiddenPage, page } from '../../menus/build.js';
import type { ConsoleMenu } from '../../menus/build.js';

const PAY = 16000;

/** 支付管理: ids 16000–16499; the cashier is reached by its route name, the demo order page by its path. */
export const PAY_MENUS: ConsoleMenu[] = [
  group(PAY, '支付管理', '/pay', 'ep:money', [
    page(16001, PAY, '应用信息', 'app', 'pay/app/index', 'PayApp', 'ep:grid', 'pay:app:query'),
    page(16002, PAY, '支付订单', 'order', 'pay/order/index', 'PayOrder', 'ep:tickets', 'pay:order:query'),
    page(16003, PAY, '退款订单', 'refund', 'pay/refund/index', 'PayRefund', 'ep:refresh-left', 'pay:refund:query'),
    page(16004, PAY, '转账订单', 'transfer', 'pay/transfer/index', 'PayTransfer', 'ep:switch', 'pay:transfer:query'),
    page(16005, PAY, '回调通知', 'notify', 'pay/notify/index', 'PayNotify', 'ep:bell', 'pay:notify:query'),
    page(16006, PAY, '钱包余额', 'wallet/balance', 'pay/wallet/balance/index', 'WalletBalance', 'ep:wallet', 'pay:wallet:query'),
    page(16007, PAY, '充值套餐', 'wallet/recharge-package', 'pay/wallet/rechargePackage/index', 'WalletRechargePackage', 'ep:present', 'pay:wallet-recharge-package:query'),
    page(16008, PAY, '示例订单', 'demo/order', 'pay/demo/order/index', 'PayDemoOrder', 'ep:shopping-cart'),
    page(16009, PAY, '示例转账', 'demo/transfer', 'pay/demo/transfer/index', 'PayDemoTransfer', 'ep:position'),
    hiddenPage(16010, PAY, '收银台', 'cashier', 'pay/cashier/index', 'PayCashier'),
  ]),
];

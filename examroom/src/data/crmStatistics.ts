// The sales week behind the CRM statistics pages. Every figure is told per weekday (index 0 is
// Sunday) so that any date range the pages ask for holds whole, predictable days: a range of seven
// days counts each weekday once. The week holds the cases the pages must survive: Wednesday brings
// no new customer (yet one deal), 刘洋 signs no contract, one deal's product has no name, and one
// area is an autonomous region whose name the map trims.

/** Seven figures, Sunday first. */
export type Week = readonly [number, number, number, number, number, number, number];

/** One sales person's customers, contracts and pool moves per weekday. */
export interface CrmSalesWeek {
  userId: number;
  customerCreate: Week;
  contractPrice: Week;
  receivablePrice: Week;
  poolPut: Week;
  poolTake: Week;
}

/** Follow-ups of one type that a person records on one weekday. */
export interface CrmFollowUpDay {
  userId: number;
  weekday: number;
  type: number;
  records: number;
  customers: number;
}

/** A customer won on a weekday: where it is, what it bought and how many days the deal took. */
export interface CrmDealDay {
  userId: number;
  weekday: number;
  areaName: string;
  productName: string | null;
  cycle: number;
}

/** A contract signed on a weekday. */
export interface CrmContractDay {
  userId: number;
  creatorUserId: number;
  weekday: number;
  customerName: string;
  contractName: string;
  totalPrice: number;
  receivablePrice: number;
  source: number;
  industryId: number;
}

export const CRM_SALES_WEEKS: readonly CrmSalesWeek[] = [
  {
    userId: 2,
    customerCreate: [1, 3, 2, 0, 4, 2, 0],
    contractPrice: [0, 1000.1, 0, 0, 2500, 0, 0],
    receivablePrice: [0, 300.2, 0, 0, 800, 0, 0],
    poolPut: [0, 1, 0, 0, 0, 1, 0],
    poolTake: [0, 0, 2, 0, 1, 0, 0],
  },
  {
    userId: 8,
    customerCreate: [0, 2, 1, 0, 1, 3, 1],
    contractPrice: [0, 0, 860.35, 0, 0, 1200.3, 0],
    receivablePrice: [0, 0, 430.1, 0, 0, 0, 0],
    poolPut: [0, 0, 1, 0, 0, 0, 0],
    poolTake: [0, 1, 0, 0, 0, 1, 0],
  },
  {
    // Signs no contract at all: the completion rate has nothing to divide by.
    userId: 9,
    customerCreate: [0, 1, 0, 0, 2, 0, 0],
    contractPrice: [0, 0, 0, 0, 0, 0, 0],
    receivablePrice: [0, 0, 0, 0, 0, 0, 0],
    poolPut: [0, 0, 0, 0, 1, 0, 0],
    poolTake: [0, 0, 0, 0, 0, 0, 0],
  },
  {
    userId: 4,
    customerCreate: [0, 1, 1, 0, 0, 2, 0],
    contractPrice: [0, 0, 0, 0, 3300, 0, 0],
    receivablePrice: [0, 0, 0, 0, 3300, 0, 0],
    poolPut: [0, 0, 0, 0, 0, 0, 0],
    poolTake: [0, 1, 0, 0, 0, 0, 0],
  },
];

export const CRM_FOLLOW_UP_DAYS: readonly CrmFollowUpDay[] = [
  { userId: 2, weekday: 1, type: 1, records: 3, customers: 2 },
  { userId: 2, weekday: 2, type: 3, records: 1, customers: 1 },
  { userId: 2, weekday: 4, type: 4, records: 2, customers: 2 },
  { userId: 8, weekday: 1, type: 4, records: 2, customers: 1 },
  { userId: 8, weekday: 5, type: 1, records: 1, customers: 1 },
  { userId: 9, weekday: 3, type: 2, records: 1, customers: 1 },
  { userId: 9, weekday: 4, type: 1, records: 2, customers: 1 },
  { userId: 4, weekday: 2, type: 6, records: 1, customers: 1 },
];

export const CRM_DEAL_DAYS: readonly CrmDealDay[] = [
  { userId: 2, weekday: 1, areaName: '广东省', productName: 'Office 办公软件实训课', cycle: 12 },
  { userId: 2, weekday: 4, areaName: '广西壮族自治区', productName: '网络设备调试实训包', cycle: 30 },
  // Wednesday's deal: a customer from an earlier week, on a day that brings no new one.
  { userId: 8, weekday: 3, areaName: '北京市', productName: null, cycle: 45 },
  { userId: 8, weekday: 5, areaName: '广东省', productName: 'Office 办公软件实训课', cycle: 8 },
  { userId: 4, weekday: 4, areaName: '浙江省', productName: '网络设备调试实训包', cycle: 21 },
];

export const CRM_CONTRACT_DAYS: readonly CrmContractDay[] = [
  {
    userId: 2, creatorUserId: 2, weekday: 1, customerName: '星河软件园', contractName: '机房升级合同',
    totalPrice: 1000.1, receivablePrice: 300.2, source: 5, industryId: 3,
  },
  {
    userId: 2, creatorUserId: 1, weekday: 4, customerName: '南宁职教中心', contractName: '网络实训室合同',
    totalPrice: 2500, receivablePrice: 800, source: 4, industryId: 3,
  },
  {
    userId: 8, creatorUserId: 8, weekday: 2, customerName: '海淀培训学校', contractName: '办公软件课程合同',
    totalPrice: 860.35, receivablePrice: 430.1, source: 2, industryId: 3,
  },
  {
    userId: 4, creatorUserId: 4, weekday: 4, customerName: '西湖数码城', contractName: '设备维保合同',
    totalPrice: 3300, receivablePrice: 3300, source: 7, industryId: 7,
  },
];

// Sample customer portrait of the CRM: customers and deals by area, industry, level and source.
// Area names come as the area table writes them (an autonomous region among them); one row of
// each kind has no customers at all.

export const PORTRAIT_AREAS = [
  { areaId: 330000, areaName: '浙江省', customerCount: 36, dealCount: 14 },
  { areaId: 320000, areaName: '江苏省', customerCount: 18, dealCount: 6 },
  { areaId: 440000, areaName: '广东省', customerCount: 12, dealCount: 3 },
  { areaId: 450000, areaName: '广西壮族自治区', customerCount: 7, dealCount: 2 },
  { areaId: 650000, areaName: '新疆维吾尔自治区', customerCount: 3, dealCount: 1 },
  { areaId: 110000, areaName: '北京市', customerCount: 9, dealCount: 4 },
  { areaId: 510000, areaName: '四川省', customerCount: 5, dealCount: 0 },
  { areaId: 640000, areaName: '宁夏回族自治区', customerCount: 0, dealCount: 0 },
];

export const PORTRAIT_INDUSTRIES = [
  { industryId: 1, customerCount: 24, dealCount: 9 },
  { industryId: 2, customerCount: 16, dealCount: 5 },
  { industryId: 3, customerCount: 11, dealCount: 4 },
  { industryId: 4, customerCount: 0, dealCount: 0 },
  { industryId: 5, customerCount: 6, dealCount: 2 },
];

export const PORTRAIT_LEVELS = [
  { level: 1, customerCount: 14, dealCount: 8 },
  { level: 2, customerCount: 38, dealCount: 12 },
  { level: 3, customerCount: 0, dealCount: 0 },
];

export const PORTRAIT_SOURCES = [
  { source: 1, customerCount: 8, dealCount: 2 },
  { source: 2, customerCount: 15, dealCount: 5 },
  { source: 3, customerCount: 0, dealCount: 0 },
  { source: 5, customerCount: 12, dealCount: 7 },
  { source: 6, customerCount: 9, dealCount: 3 },
  { source: 7, customerCount: 6, dealCount: 1 },
];

// Sample catalogue of the school's course shop: laptops, keyboards, course books and lab kits.

const DAY = 86_400_000;
/** Records are dated back from 2026-03-01 so that every list shows stable times. */
const BASE_TIME = Date.UTC(2026, 2, 1, 2, 0);

export function daysAgo(days: number, minutes = 0): number {
  return BASE_TIME - days * DAY + minutes * 60_000;
}

/** A small picture of its own (no file server needed): a coloured tile with a short caption. */
export function picture(caption: string, colour: string): string {
  const svg =
    `<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120"><rect width="120" height="120" rx="12" fill="${colour}"/>` +
    `<text x="60" y="68" font-size="22" text-anchor="middle" fill="#fff" font-family="sans-serif">${caption}</text></svg>`;
  return `data:image/svg+xml;base64,${Buffer.from(svg).toString('base64')}`;
}

/** [id, parent id, name, sort, colour] — two levels. */
export const CATEGORIES: Array<[number, number, string, number, string]> = [
  [1, 0, '电脑办公', 1, '#409eff'],
  [2, 0, '图书教材', 2, '#67c23a'],
  [3, 0, '实训套件', 3, '#e6a23c'],
  [4, 1, '笔记本电脑', 1, '#409eff'],
  [5, 1, '键盘鼠标', 2, '#409eff'],
  [6, 1, '显示器', 3, '#409eff'],
  [7, 2, '编程教材', 1, '#67c23a'],
  [8, 2, '网络与运维', 2, '#67c23a'],
  [9, 3, '单片机套件', 1, '#e6a23c'],
  [10, 3, '网络实训套件', 2, '#e6a23c'],
];

/** [name, description, colour]; 京东方 (last) is closed. */
export const BRANDS: Array<[string, string, string]> = [
  ['联想', '商用与教育笔记本', '#e2231a'],
  ['华为', '笔记本与网络设备', '#c7000b'],
  ['罗技', '键盘、鼠标与外设', '#00b8fc'],
  ['戴尔', '显示器与台式机', '#007db8'],
  ['小米', '无线鼠标与配件', '#ff6900'],
  ['人民邮电出版社', 'IT 技术图书', '#8e44ad'],
  ['机械工业出版社', '计算机专业教材', '#2c3e50'],
  ['清华大学出版社', '高校教材', '#16a085'],
  ['正点原子', '单片机开发板', '#d35400'],
  ['树莓派', '卡片电脑', '#c51a4a'],
  ['锐捷网络', '交换机与路由器实训', '#e74c3c'],
  ['京东方', '显示面板', '#34495e'],
];

/** [name, remark, values] */
export const PROPERTIES: Array<[string, string, string[]]> = [
  ['颜色', '外观颜色', ['银色', '深空灰', '黑色', '白色']],
  ['内存', '运行内存', ['8GB', '16GB', '32GB']],
  ['版本', '教材版本', ['学生版', '教师版']],
  ['轴体', '机械键盘轴体', ['红轴', '青轴', '茶轴']],
  ['套餐', '实训套件的配置', ['基础套餐', '进阶套餐']],
];

/** One sellable variant: property values by name ([property, value]) and its figures (fen). */
export interface SampleSku {
  values: Array<[string, string]>;
  price: number;
  marketPrice: number;
  costPrice: number;
  stock: number;
  barCode: string;
}

export interface SampleSpu {
  name: string;
  category: string;
  brand: string;
  keyword: string;
  introduction: string;
  caption: string;
  status: number;
  salesCount: number;
  browseCount: number;
  virtualSalesCount: number;
  deliveryTypes: number[];
  skus: SampleSku[];
}

const sku = (values: Array<[string, string]>, price: number, stock: number, barCode: string): SampleSku => ({
  values, price, marketPrice: Math.round(price * 1.2), costPrice: Math.round(price * 0.7), stock, barCode,
});

/** Products: one in each list tab (on sale, in stock, sold out, alert stock, recycle bin), multi- and single-SKU. */
export const SPUS: SampleSpu[] = [
  {
    name: '联想 ThinkPad E14 编程笔记本', category: '笔记本电脑', brand: '联想', keyword: '笔记本 编程', introduction: '14 英寸轻薄本，适合程序设计课程',
    caption: 'E14', status: 1, salesCount: 36, browseCount: 820, virtualSalesCount: 20, deliveryTypes: [1, 2],
    skus: [
      sku([['颜色', '银色'], ['内存', '16GB']], 469900, 12, '6901001000011'),
      sku([['颜色', '银色'], ['内存', '32GB']], 529900, 8, '6901001000012'),
      sku([['颜色', '深空灰'], ['内存', '16GB']], 469900, 15, '6901001000013'),
      sku([['颜色', '深空灰'], ['内存', '32GB']], 529900, 6, '6901001000014'),
    ],
  },
  {
    name: '华为 MateBook D 14 学生本', category: '笔记本电脑', brand: '华为', keyword: '笔记本 学生', introduction: '长续航学生笔记本，带教育优惠',
    caption: 'D14', status: 1, salesCount: 28, browseCount: 640, virtualSalesCount: 10, deliveryTypes: [1],
    skus: [
      sku([['颜色', '银色'], ['内存', '8GB']], 399900, 20, '6902002000021'),
      sku([['颜色', '银色'], ['内存', '16GB']], 449900, 18, '6902002000022'),
    ],
  },
  {
    name: '罗技 K845 机械键盘', category: '键盘鼠标', brand: '罗技', keyword: '键盘 机械', introduction: '机房同款背光机械键盘',
    caption: 'K845', status: 1, salesCount: 112, browseCount: 930, virtualSalesCount: 0, deliveryTypes: [1, 2],
    skus: [
      sku([['轴体', '红轴']], 29900, 40, '6903003000031'),
      sku([['轴体', '青轴']], 29900, 35, '6903003000032'),
      sku([['轴体', '茶轴']], 31900, 22, '6903003000033'),
    ],
  },
  {
    name: '《Python 程序设计》（第 3 版）', category: '编程教材', brand: '人民邮电出版社', keyword: 'Python 教材', introduction: '程序设计基础课指定教材',
    caption: 'Py', status: 1, salesCount: 356, browseCount: 1500, virtualSalesCount: 50, deliveryTypes: [1, 2],
    skus: [sku([], 5980, 500, '9787115000041')],
  },
  {
    name: '《计算机网络》（第 8 版）', category: '网络与运维', brand: '机械工业出版社', keyword: '网络 教材', introduction: '网络技术专业核心课教材',
    caption: '网络', status: 0, salesCount: 98, browseCount: 410, virtualSalesCount: 0, deliveryTypes: [1],
    skus: [
      sku([['版本', '学生版']], 6900, 200, '9787111000051'),
      sku([['版本', '教师版']], 8900, 30, '9787111000052'),
    ],
  },
  {
    name: '正点原子 STM32 单片机实验套件', category: '单片机套件', brand: '正点原子', keyword: 'STM32 单片机', introduction: '嵌入式课程实训开发板',
    caption: 'STM32', status: 1, salesCount: 64, browseCount: 520, virtualSalesCount: 0, deliveryTypes: [1, 2],
    skus: [
      sku([['套餐', '基础套餐']], 26900, 0, '6906006000061'),
      sku([['套餐', '进阶套餐']], 39900, 0, '6906006000062'),
    ],
  },
  {
    name: '树莓派 4B 物联网实训套件', category: '单片机套件', brand: '树莓派', keyword: '树莓派 物联网', introduction: '物联网应用课程实训套件',
    caption: 'Pi', status: 1, salesCount: 41, browseCount: 380, virtualSalesCount: 5, deliveryTypes: [1],
    skus: [sku([], 59900, 5, '6907007000071')],
  },
  {
    name: '戴尔 P2422H 24 英寸显示器', category: '显示器', brand: '戴尔', keyword: '显示器', introduction: '机房更换下来的展示机，已停售',
    caption: 'P24', status: -1, salesCount: 9, browseCount: 120, virtualSalesCount: 0, deliveryTypes: [1],
    skus: [sku([], 119900, 3, '6908008000081')],
  },
  {
    name: '锐捷 交换机与路由器实训箱', category: '网络实训套件', brand: '锐捷网络', keyword: '交换机 路由器', introduction: '网络工程实训室配套设备',
    caption: 'RG', status: 0, salesCount: 3, browseCount: 90, virtualSalesCount: 0, deliveryTypes: [2],
    skus: [sku([['套餐', '基础套餐']], 329900, 4, '6909009000091'), sku([['套餐', '进阶套餐']], 459900, 2, '6909009000092')],
  },
  {
    name: '小米 无线鼠标 Lite', category: '键盘鼠标', brand: '小米', keyword: '鼠标 无线', introduction: '轻巧静音，课堂与宿舍两用',
    caption: '鼠标', status: 1, salesCount: 205, browseCount: 760, virtualSalesCount: 30, deliveryTypes: [1, 2],
    skus: [sku([['颜色', '黑色']], 4900, 120, '6910010000101'), sku([['颜色', '白色']], 4900, 80, '6910010000102')],
  },
  {
    name: '《Linux 运维实战》', category: '网络与运维', brand: '清华大学出版社', keyword: 'Linux 运维', introduction: '云计算方向实训教材',
    caption: 'Linux', status: 1, salesCount: 77, browseCount: 300, virtualSalesCount: 0, deliveryTypes: [1, 2],
    skus: [sku([], 7900, 150, '9787302000111')],
  },
  {
    name: '《Java Web 开发实战》', category: '编程教材', brand: '清华大学出版社', keyword: 'Java Web', introduction: '软件技术专业项目课教材',
    caption: 'Java', status: 1, salesCount: 88, browseCount: 350, virtualSalesCount: 0, deliveryTypes: [1, 2],
    skus: [sku([], 6800, 180, '9787302000121')],
  },
];

/** [product index, member nickname's index, description stars, service stars, content, reply or "", shown] */
export const COMMENTS: Array<[number, number, number, number, string, string, boolean]> = [
  [0, 0, 5, 5, '编程课用着很流畅，开 IDE 和虚拟机都不卡。', '感谢支持，祝学习顺利！', true],
  [0, 1, 4, 5, '屏幕不错，就是有点重。', '', true],
  [2, 2, 5, 4, '红轴手感很好，机房同款。', '', true],
  [3, 3, 5, 5, '教材印刷清晰，配套代码齐全。', '配套资源可在课程平台下载。', true],
  [3, 4, 3, 4, '快递包装有点破损，书没事。', '', false],
  [5, 5, 5, 5, '实验套件资料很全，跟着做完了 GPIO 实验。', '', true],
  [6, 6, 4, 3, '发货有点慢，板子本身没问题。', '已反馈仓库，抱歉久等。', true],
  [9, 7, 5, 5, '静音效果好，宿舍用不吵人。', '', true],
  [10, 8, 4, 4, '内容实用，命令讲得细。', '', false],
  [11, 9, 5, 5, '项目案例贴近企业实际。', '', true],
  [1, 10, 4, 5, '续航很长，一天课不用充电。', '', true],
];

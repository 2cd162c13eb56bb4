// Sample records of the member programme: students of the school's course shop are its members.

const DAY = 86_400_000;
/** Records are dated back from 2026-03-01 so that every list shows stable times. */
const BASE_TIME = Date.UTC(2026, 2, 1, 1, 30);

export function daysAgo(days: number, minutes = 0): number {
  return BASE_TIME - days * DAY + minutes * 60_000;
}

/** [name, level, experience needed, discount %] */
export const LEVELS: Array<[string, number, number, number]> = [
  ['青铜学员', 1, 0, 100],
  ['白银学员', 2, 500, 98],
  ['黄金学员', 3, 2000, 95],
  ['铂金学员', 4, 5000, 92],
  ['钻石学员', 5, 12000, 88],
];

export const GROUPS: Array<[string, string]> = [
  ['软件技术专业', '软件技术 2024 级'],
  ['网络工程专业', '网络工程 2024 级'],
  ['计算机应用专业', '计算机应用 2025 级'],
  ['数字媒体专业', '数字媒体 2025 级'],
  ['大数据技术专业', '大数据技术 2024 级'],
  ['人工智能专业', '人工智能 2025 级'],
  ['社会培训班', '周末培训学员'],
  ['教师进修', '校内教师进修'],
  ['等级考试冲刺班', '计算机等级考试二级'],
  ['云计算专业', '云计算 2024 级'],
  ['物联网专业', '物联网 2025 级'],
  ['电子商务专业', '电子商务 2024 级'],
];

export const TAGS = [
  '爱学习', '常购教材', '夜猫子', '考证达人', '竞赛选手', '班干部', '新生', '老学员', '助学金', '实训优秀',
  '网课常客', '食堂常客', '图书馆达人', '社团骨干', '志愿者', '毕业班', '转专业', '退役士兵', '留学预备', '创业团队',
  '技能大赛', '优秀学员',
];

const NAMES = [
  '王晓明', '李思雨', '张浩然', '刘欣怡', '陈宇航', '杨雨桐', '赵子涵', '黄嘉怡', '周俊杰', '吴梦琪', '徐天宇',
  '孙佳豪', '马诗涵', '朱子轩', '胡欣然', '郭一鸣', '何若曦', '高文博', '林嘉欣', '罗子墨', '梁思琪', '宋浩宇',
];
const NICKS = ['小明', '思雨', '浩然同学', '欣怡', '宇航员', '雨桐', '子涵', '嘉怡', '俊杰', '梦琪', '天宇'];

/** Members 101–122 hold the wallets of the payment service (userId 101–122). */
export const MEMBERS = NAMES.map((name, i) => ({
  id: 101 + i,
  mobile: `1380013${String(8000 + i * 7).padStart(4, '0')}`,
  status: i % 9 === 8 ? 1 : 0,
  nickname: `${NICKS[i % NICKS.length]!}${i >= NICKS.length ? i : ''}`,
  avatar: '',
  name: i % 5 === 4 ? '' : name,
  sex: (i % 2) + 1,
  areaId: 110101,
  areaName: '北京市 北京市 东城区',
  birthday: i % 4 === 3 ? null : Date.UTC(2004 + (i % 4), i % 12, 1 + i),
  mark: i % 3 === 0 ? '课程助教' : '',
  tagIds: [1 + (i % TAGS.length), 1 + ((i + 3) % TAGS.length)],
  groupId: 1 + (i % GROUPS.length),
  levelId: i % 6 === 5 ? null : 1 + (i % LEVELS.length),
  experience: 300 + i * 210,
  point: 120 + i * 35,
  totalPoint: 400 + i * 60,
  registerIp: `10.12.${i}.${20 + i}`,
  loginDate: daysAgo(i % 7, 30 + i),
  createTime: daysAgo(180 - i * 5),
}));

/** [biz type, title, description, points] */
const POINT_EVENTS: Array<[number, string, string, number]> = [
  [1, '每日签到', '签到奖励 5 积分', 5],
  [11, '购买课程', '购买《Python 程序设计》奖励', 20],
  [12, '积分抵扣', '购买教材使用积分', -20],
  [2, '管理员修改', '期末表彰', 50],
];

export const POINT_RECORDS = MEMBERS.slice(0, 12).flatMap((m, k) =>
  POINT_EVENTS.map(([bizType, title, description, point], j) => ({
    userId: m.id, nickname: m.nickname, bizId: String(9000 + k * 10 + j), bizType, title, description, point,
    totalPoint: 400 + k * 60 + j * 10, createTime: daysAgo(40 - k, j * 60),
  })),
);

/** day → [points, experience] */
export const SIGN_IN_REWARDS: Array<[number, number, number]> = [
  [1, 5, 2], [2, 5, 2], [3, 10, 5], [4, 10, 5], [5, 15, 5], [6, 15, 10], [7, 30, 20],
];

export const SIGN_IN_RECORDS = MEMBERS.slice(0, 10).flatMap((m, k) =>
  [1, 2, 3].map((day) => ({
    userId: m.id, nickname: m.nickname, day, point: SIGN_IN_REWARDS[day - 1]![1], createTime: daysAgo(12 - day - (k % 3), k * 3),
  })),
);

export const ADDRESSES = MEMBERS.slice(0, 8).flatMap((m, k) => [
  { userId: m.id, name: m.name || m.nickname, mobile: m.mobile, areaId: 110101, detailAddress: `学府路 ${k + 1} 号 学生公寓 ${k + 2} 栋`, defaultStatus: true, createTime: daysAgo(100 - k) },
  { userId: m.id, name: m.name || m.nickname, mobile: m.mobile, areaId: 110105, detailAddress: `实训楼 ${k + 3} 层 快递驿站`, defaultStatus: false, createTime: daysAgo(90 - k) },
]);

/** [biz type, title, experience] */
const EXPERIENCE_EVENTS: Array<[number, string, number]> = [[4, '签到奖励', 2], [11, '下单奖励', 100], [0, '管理员调整', -50]];

export const EXPERIENCE_RECORDS = MEMBERS.slice(0, 10).flatMap((m, k) =>
  EXPERIENCE_EVENTS.map(([bizType, title, experience], j) => ({
    userId: m.id, bizId: String(7000 + k * 10 + j), bizType, title, description: `${title} ${experience} 经验`, experience,
    totalExperience: 300 + k * 210 + j * 10, createTime: daysAgo(30 - k, j * 45),
  })),
);

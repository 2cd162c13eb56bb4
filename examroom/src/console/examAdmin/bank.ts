import type { Specialty } from '../../data/types.js';

/**
 * The school's question bank: specialties › courses › subjects, knowledge points per specialty,
 * and the questions the schemes draw from.
 */

/** Specialty tree of the question bank: depth 1 specialty, 2 course, 3 subject. */
export const BANK_SPECIALTIES: Specialty[] = [
  { id: 1, name: '计算机应用', parentId: 0 },
  { id: 11, name: '计算机应用基础', parentId: 1 },
  { id: 111, name: '计算机基础知识', parentId: 11 },
  { id: 112, name: '办公软件操作', parentId: 11 },
  { id: 12, name: 'C语言程序设计', parentId: 1 },
  { id: 121, name: '顺序结构', parentId: 12 },
  { id: 122, name: '循环结构', parentId: 12 },
  { id: 2, name: '网络技术', parentId: 0 },
  { id: 21, name: '网络基础', parentId: 2 },
  { id: 211, name: '网络协议', parentId: 21 },
];

export interface KnowledgePoint {
  spId: number;
  spName: string;
  parentId: number;
  orderNum: number;
  specialty: string;
}

export const KNOWLEDGE_POINTS: KnowledgePoint[] = [
  { spId: 1, spName: '计算机基础', parentId: 0, orderNum: 1, specialty: '计算机应用' },
  { spId: 2, spName: '数制转换', parentId: 1, orderNum: 2, specialty: '计算机应用' },
  { spId: 3, spName: '硬件组成', parentId: 1, orderNum: 1, specialty: '计算机应用' },
  { spId: 4, spName: '办公软件', parentId: 0, orderNum: 2, specialty: '计算机应用' },
  { spId: 5, spName: '文字处理', parentId: 4, orderNum: 1, specialty: '计算机应用' },
  { spId: 6, spName: '电子表格', parentId: 4, orderNum: 2, specialty: '计算机应用' },
  { spId: 7, spName: '程序设计', parentId: 0, orderNum: 3, specialty: '计算机应用' },
  { spId: 8, spName: '循环语句', parentId: 7, orderNum: 1, specialty: '计算机应用' },
  { spId: 9, spName: '网络协议', parentId: 0, orderNum: 1, specialty: '网络技术' },
];

/** Question types the schemes choose from. */
export const QUESTION_TYPES = ['单选题', '多选题', '判断题', 'Word操作题', 'Excel操作题', 'C语言程序设计题'];

/** Difficulty: 0 简单, 1 一般, 2 困难; 3 in a query means any. */
export const ANY_LEVEL = 3;

// [title, type, level, specialty, course, subject, point ids, keywords, status]
type Seed = [string, string, 0 | 1 | 2, string, string, string, number[], string[], 0 | 1];

const SEEDS: Seed[] = [
  ['十进制转二进制', '单选题', 0, '计算机应用', '计算机应用基础', '计算机基础知识', [2], ['进制'], 0],
  ['二进制转十六进制', '单选题', 1, '计算机应用', '计算机应用基础', '计算机基础知识', [2], ['进制'], 0],
  ['CPU 的组成', '单选题', 0, '计算机应用', '计算机应用基础', '计算机基础知识', [3], ['硬件'], 0],
  ['存储器的分类', '多选题', 1, '计算机应用', '计算机应用基础', '计算机基础知识', [3], ['硬件', '存储'], 0],
  ['内存断电后数据丢失', '判断题', 0, '计算机应用', '计算机应用基础', '计算机基础知识', [3], ['存储'], 0],
  ['输入设备的判断', '判断题', 0, '计算机应用', '计算机应用基础', '计算机基础知识', [3], ['硬件'], 0],
  ['设置段落首行缩进', 'Word操作题', 1, '计算机应用', '计算机应用基础', '办公软件操作', [5], ['排版'], 0],
  ['插入页眉页脚', 'Word操作题', 0, '计算机应用', '计算机应用基础', '办公软件操作', [5], ['排版'], 0],
  ['成绩表求平均分', 'Excel操作题', 1, '计算机应用', '计算机应用基础', '办公软件操作', [6], ['函数'], 0],
  ['条件格式标出不及格', 'Excel操作题', 2, '计算机应用', '计算机应用基础', '办公软件操作', [6], ['函数', '格式'], 1],
  ['两数之和', 'C语言程序设计题', 0, '计算机应用', 'C语言程序设计', '顺序结构', [7], ['输入输出'], 0],
  ['交换两个变量', 'C语言程序设计题', 0, '计算机应用', 'C语言程序设计', '顺序结构', [7], ['变量'], 0],
  ['求 1 到 100 的和', 'C语言程序设计题', 1, '计算机应用', 'C语言程序设计', '循环结构', [8], ['循环'], 0],
  ['打印九九乘法表', 'C语言程序设计题', 1, '计算机应用', 'C语言程序设计', '循环结构', [8], ['循环'], 0],
  ['求素数', 'C语言程序设计题', 2, '计算机应用', 'C语言程序设计', '循环结构', [8], ['循环', '判断'], 0],
  ['TCP 与 UDP 的区别', '单选题', 1, '网络技术', '网络基础', '网络协议', [9], ['协议'], 0],
  ['HTTP 默认端口', '单选题', 0, '网络技术', '网络基础', '网络协议', [9], ['协议', '端口'], 0],
];

const AUTHORS = ['陈老师', '系统管理员'];

export function bankQuestionSeeds(): Array<Record<string, unknown>> {
  return SEEDS.map(([title, spName, quLevel, specialtyName, quBankName, subjectName, pointIds, keywords, status], i) => ({
    id: 1001 + i,
    chapteridDictText: title,
    spName,
    quLevel,
    status,
    specialtyName,
    quBankName,
    subjectName,
    pointIds: pointIds.join(','),
    pointNames: pointIds.map((id) => KNOWLEDGE_POINTS.find((p) => p.spId === id)?.spName ?? '').join(','),
    keywords: keywords.join(','),
    nickname: AUTHORS[i % AUTHORS.length],
    audit: i % 5 === 4 ? '待审核' : '已通过',
    resource: i % 3 === 0 ? '自编' : '题库导入',
    type: spName,
    version: '1.0',
    content: `<p>${title}</p>`,
    analysis: '',
  }));
}

/** Options of the bank's choice questions (单选题, 多选题, 判断题) by title; `right` holds the correct options' indexes. */
const CHOICES: Record<string, { options: string[]; right: number[] }> = {
  十进制转二进制: { options: ['十进制 10 等于二进制 1010', '十进制 10 等于二进制 1100', '十进制 10 等于二进制 1001', '十进制 10 等于二进制 0110'], right: [0] },
  二进制转十六进制: { options: ['二进制 11111111 等于十六进制 FF', '二进制 11111111 等于十六进制 EE', '二进制 11111111 等于十六进制 F0', '二进制 11111111 等于十六进制 7F'], right: [0] },
  'CPU 的组成': { options: ['运算器和控制器', '运算器和存储器', '控制器和存储器', '输入设备和输出设备'], right: [0] },
  存储器的分类: { options: ['内存', '外存', '高速缓存', '显示器'], right: [0, 1, 2] },
  内存断电后数据丢失: { options: ['正确', '错误'], right: [0] },
  输入设备的判断: { options: ['打印机是输入设备', '键盘是输入设备'], right: [1] },
  'TCP 与 UDP 的区别': { options: ['TCP 面向连接，UDP 无连接', 'TCP 无连接，UDP 面向连接', '两者都无连接', '两者都面向连接'], right: [0] },
  'HTTP 默认端口': { options: ['80', '21', '25', '443'], right: [0] },
};

/** The options of a bank choice question, or undefined for a question without options. */
export function bankChoices(title: string): { options: string[]; right: number[] } | undefined {
  return CHOICES[title];
}

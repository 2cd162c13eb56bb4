import type { Specialty, WrongQuestion } from './types.js';

export const SPECIALTIES: Specialty[] = [
  { id: 1, name: '计算机应用', parentId: 0 },
  { id: 2, name: '办公软件', parentId: 1 },
  { id: 3, name: '程序设计', parentId: 1 },
  { id: 4, name: '网络技术', parentId: 0 },
];

function record(id: number, userId: number, fields: Record<string, unknown>): WrongQuestion {
  return { id, userId, createTime: Date.UTC(2025, 2, id % 28 + 1, 2, 30), courseName: '计算机应用基础', ...fields };
}

export const WRONG_QUESTIONS: WrongQuestion[] = [
  record(1, 101, {
    subjectName: '单选题', taskName: '办公软件综合练习', contentText: '<p>十进制数 10 转换为二进制数是（　）。</p>',
    answerList: JSON.stringify([{ content: '1001' }, { content: '1010' }, { content: '1100' }, { content: '1110' }]),
    answer: 'B', errorNumber: 2, specialtyId: 1, specialtyName: '计算机应用', chapteridDictText: '数制转换',
    pointNames: '二进制', analysis: '<p>10 = 8 + 2，即 1010。</p>',
  }),
  record(2, 101, {
    subjectName: '文字', taskName: '办公软件综合练习', content: '<p>将标题设置为黑体、二号、居中。</p>',
    answer: '/materials/report_answer.docx', errorNumber: 1, specialty_id: 2, specialty_name: '办公软件',
    chapteridDictText: '文字排版', analysis: '<p>在“开始”选项卡中设置字体与段落。</p>', imageUrl: '/materials/sample.png',
  }),
  record(3, 101, {
    subjectName: '编程题', taskName: '计算机应用基础期末考试', contentText: '<p>补全程序，输出 1 到 n 的和。</p>',
    answer: 'for (int i = 1; i <= n; i++) sum += i;', errorNumber: 3, subjectId: 3,
    specialtyName: '程序设计', chapteridDictText: '循环结构', analysis: '<p>循环累加。</p>',
  }),
  record(4, 101, {
    subjectName: '单选题', taskName: '电子表格冲刺', contentText: '<p>IPv4 地址由多少位二进制数组成（　）？</p>',
    answerList: [{ content: '16' }, { content: '32' }, { content: '64' }, { content: '128' }],
    answer: 'B', errorNumber: 1, specialtyId: 4, specialtyName: '网络技术', analysis: '<p>IPv4 地址长 32 位。</p>',
  }),
  record(5, 102, {
    subjectName: '单选题', taskName: '办公软件综合练习', contentText: '<p>在 Windows 中，复制的快捷键是（　）。</p>',
    answerList: JSON.stringify([{ content: 'Ctrl+X' }, { content: 'Ctrl+V' }, { content: 'Ctrl+C' }, { content: 'Ctrl+Z' }]),
    answer: 'C', errorNumber: 1, specialtyId: 2, specialtyName: '办公软件', analysis: '<p>Ctrl+C 复制。</p>',
  }),
];

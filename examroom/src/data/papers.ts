import type { AnswerOption, Paper, PaperParam, Question, QuestionFile, SchemeRow, Task } from './types.js';

/** Placeholder for the exam server's material address inside question HTML. */
export const MATERIALS_PLACEHOLDER = '@MATERIALS@';

interface ChoiceSeed {
  content: string;
  options: string[];
  right: number;
  analysis: string;
}

const CHOICE_BANK: ChoiceSeed[] = [
  { content: '<p>计算机中存储数据的最小单位是（　）。</p>', options: ['位（bit）', '字节（Byte）', '字（Word）', '千字节（KB）'], right: 0, analysis: '<p>位是最小的数据单位，字节是基本的存储单位。</p>' },
  { content: '<p>下列属于输入设备的是（　）。</p>', options: ['显示器', '打印机', '键盘', '音箱'], right: 2, analysis: '<p>键盘向计算机输入信息，其余均为输出设备。</p>' },
  { content: '<p>十进制数 10 转换为二进制数是（　）。</p>', options: ['1001', '1010', '1100', '1110'], right: 1, analysis: '<p>10 = 8 + 2，即 1010。</p>' },
  { content: '<p>在 Windows 中，复制的快捷键是（　）。</p>', options: ['Ctrl+X', 'Ctrl+V', 'Ctrl+C', 'Ctrl+Z'], right: 2, analysis: '<p>Ctrl+C 复制，Ctrl+V 粘贴。</p>' },
  { content: '<p>IPv4 地址由多少位二进制数组成（　）？</p>', options: ['16', '32', '64', '128'], right: 1, analysis: '<p>IPv4 地址长 32 位。</p>' },
  { content: '<p>下列文件扩展名中表示网页文件的是（　）。</p>', options: ['.txt', '.htm', '.exe', '.bmp'], right: 1, analysis: '<p>.htm 与 .html 是网页文件。</p>' },
];

function choiceQuestions(paperNo: number, schemeId: string, count: number, firstNum: number): Question[] {
  return Array.from({ length: count }, (_, i) => {
    const seed = CHOICE_BANK[i % CHOICE_BANK.length]!;
    const quId = `${paperNo}${String(i + 1).padStart(3, '0')}`;
    const answerList: AnswerOption[] = seed.options.map((content, k) => ({
      answerId: `${quId}${k + 1}`,
      content,
      isRight: k === seed.right ? '0' : '1',
    }));
    return {
      quId,
      quNum: String(firstNum + i),
      schemeId,
      subjectName: '选择题',
      content: seed.content,
      analysis: seed.analysis,
      answerList,
      fileUploads: [],
    };
  });
}

const file = (material: string, fileName: string, fileType = '1'): QuestionFile => ({ material, fileName, fileType });

interface OperationSeed {
  subjectName: string;
  quTitle: string;
  content: string;
  analysis: string;
  files: QuestionFile[];
  tname?: string;
  dummyKey?: Record<string, string>;
}

const OPERATIONS: Record<string, OperationSeed> = {
  编程题: {
    subjectName: '编程题', quTitle: '程序填空',
    content: '<p>打开试题文件夹中的 sum.c，补全程序，使其输出 1 到 n 的和，保存后关闭。</p>',
    analysis: '<p>用 for 循环从 1 累加到 n。</p>',
    files: [file('sum.c', ''), file('sum_answer.c', '标准答案', '2')],
  },
  程序设计: {
    subjectName: '程序设计', quTitle: '数据库操作',
    content: '<p>在数据库表 stu_score 中查询成绩高于 90 分的学生，并将查询保存为 q1。</p>',
    analysis: '<p>SELECT * FROM stu_score WHERE score &gt; 90;</p>',
    files: [file('stu_score.sql', 'stu_score')],
    tname: 'stu_score',
  },
  网络题: {
    subjectName: '网络题', quTitle: '网页设计',
    content: '<p>修改试题文件夹中的 index.htm，将标题改为“我的班级”，保存。</p>',
    analysis: '<p>修改 title 元素的内容。</p>',
    files: [file('index.htm', 'index')],
  },
  文件处理: {
    subjectName: '文件处理', quTitle: '文件管理',
    content: '<p>解压“文件素材.zip”，按说明整理文件。</p>',
    analysis: '<p>新建文件夹并按类型移动文件。</p>',
    files: [file('filework.zip', '文件素材')],
  },
  文字: {
    subjectName: '文字', quTitle: '文字处理',
    content: '<p>打开“素材.docx”，将标题设置为黑体、二号、居中，正文首行缩进 2 字符。</p>',
    analysis: '<p>在“开始”选项卡中设置字体与段落。</p>',
    files: [file('report.v2.docx', '素材'), file('report_answer.docx', '标准答案', '2')],
  },
  表格: {
    subjectName: '表格', quTitle: '电子表格',
    content: '<p>打开“成绩表.xlsx”，用公式计算每位学生的总分。</p>',
    analysis: '<p>在 D2 输入 =B2+C2 并向下填充。</p>',
    files: [file('scores.xlsx', '成绩表')],
  },
  演示: {
    subjectName: '演示', quTitle: '演示文稿',
    content: `<p>打开“演示文稿.pptx”，按样张为第一张幻灯片设置背景。</p><img src="${MATERIALS_PLACEHOLDER}/sample.png" alt="样张">`,
    analysis: '<p>在“设计”选项卡中设置背景格式。</p>',
    files: [file('slides.pptx', '演示文稿')],
  },
  图像处理: {
    subjectName: '图像处理', quTitle: '图像处理',
    content: '<p>打开 photo.png，将图像裁剪为 32×32 像素并保存。</p>',
    analysis: '<p>使用裁剪工具。</p>',
    files: [file('photo.png', '')],
  },
  windows网络设置: {
    subjectName: 'windows网络设置', quTitle: '浏览器设置',
    content: '<p>在浏览器设置中打开“跟踪防护”，并将防护级别设为“严格”。</p>',
    analysis: '<p>隐私、搜索和服务 → 跟踪防护 → 严格。</p>',
    files: [],
    dummyKey: { maskDisplay: 'true', protectionLevel: 'strict' },
  },
  windows系统设置: {
    subjectName: 'windows系统设置', quTitle: '系统设置',
    content: '<p>在 Windows 设置中将屏幕分辨率改为 1920×1080。</p>',
    analysis: '<p>系统 → 屏幕 → 显示分辨率。</p>',
    files: [],
  },
  邮箱: {
    subjectName: '邮箱', quTitle: '邮件收发',
    content: '<p>给 lecture@example.edu.cn 写一封主题为“讲座邀请”的邮件并发送。</p>',
    analysis: '<p>写信 → 填写收件人、主题与正文 → 发送。</p>',
    files: [],
    dummyKey: { email_write_recipient: 'lecture@example.edu.cn', email_write_subject: '讲座邀请' },
  },
};

interface PaperPlanRow {
  subject: string;
  count: number;
  each: number;
}

function buildPaper(paperId: string, taskId: string, num: number, durationMinutes: number, plan: PaperPlanRow[], param: PaperParam): Paper {
  const paperNo = Number(paperId.replace(/\D/g, ''));
  const questions: Question[] = [];
  const schemes: SchemeRow[] = [];
  plan.forEach((row, index) => {
    const schemeId = `${paperNo}${String(index + 1).padStart(2, '0')}`;
    const firstNum = questions.length + 1;
    const seed = OPERATIONS[row.subject];
    schemes.push({
      schemeId,
      spName: row.subject,
      quTitle: seed ? seed.quTitle : '单选题',
      subtotalScore: String(row.count * row.each),
      quNumbers: row.count,
      quScores: String(row.each),
      sort: index + 1,
    });
    if (!seed) {
      questions.push(...choiceQuestions(paperNo, schemeId, row.count, firstNum));
      return;
    }
    for (let i = 0; i < row.count; i++) {
      const quNum = String(firstNum + i);
      questions.push({
        quId: `${paperNo}${quNum.padStart(3, '0')}`,
        quNum,
        schemeId,
        subjectName: seed.subjectName,
        content: seed.content,
        analysis: seed.analysis,
        answerList: [],
        fileUploads: seed.files,
        ...(seed.tname ? { tname: seed.tname } : {}),
        ...(seed.dummyKey ? { dummyKey: seed.dummyKey } : {}),
      });
    }
  });
  return {
    paperId,
    taskId,
    num,
    durationMinutes,
    questions,
    schemes,
    param,
    analysis: `<p>本卷共 ${questions.length} 题，满分 ${schemes.reduce((s, r) => s + Number(r.subtotalScore), 0)} 分。</p>`,
  };
}

/** Monitoring on, proctor password asked, details hidden: a formal exam. */
export const FORMAL_PARAM: PaperParam = {
  usb: '0', isFile: '0', isNet: '0', isScreen: '0',
  isExamPassword: '0', examPassword: '8888',
  isSession: '0', isScore: '0', isScoreDetail: '1',
  isRepeat: '0', isAnswer: '1', isContent: '1',
  isDelete: '1', isDel: '1', driver: 'D', directory: 'KSWJ', warn: '',
  uploadTime: '5', saveGrades: '0', isLook: '1', isConnect: '5',
};

/** Monitoring off, no password, every help button: practice. */
export const PRACTICE_PARAM: PaperParam = {
  usb: '1', isFile: '1', isNet: '1', isScreen: '1',
  isExamPassword: '1', examPassword: '',
  isSession: '1', isScore: '0', isScoreDetail: '0',
  isRepeat: '0', isAnswer: '0', isContent: '0',
  isDelete: '0', isDel: '0', driver: 'D', directory: 'KSWJ',
  warn: '<p>1. 本次为练习，不计入正式成绩。</p><p>2. 可随时查看标准答案与试题解析。</p>',
  uploadTime: '2', saveGrades: '1', isLook: '0', isConnect: '5',
};

const ALL_SUBJECTS: PaperPlanRow[] = [
  { subject: '选择题', count: 3, each: 5 },
  { subject: '编程题', count: 1, each: 10 },
  { subject: '程序设计', count: 1, each: 10 },
  { subject: '网络题', count: 1, each: 5 },
  { subject: '文件处理', count: 1, each: 5 },
  { subject: '文字', count: 1, each: 10 },
  { subject: '表格', count: 1, each: 10 },
  { subject: '演示', count: 1, each: 10 },
  { subject: '图像处理', count: 1, each: 5 },
  { subject: 'windows网络设置', count: 1, each: 5 },
  { subject: 'windows系统设置', count: 1, each: 5 },
  { subject: '邮箱', count: 1, each: 10 },
];

export function buildPapers(today: Date): Paper[] {
  const day = today.toISOString().slice(0, 10);
  const formal = buildPaper('P201', 'T101', 1, 90, ALL_SUBJECTS, FORMAL_PARAM);
  formal.session = { batch: '第一场', startTime: `${day} 08:00:00`, endTime: `${day} 23:59:59`, allowSubmission: '10' };
  return [
    formal,
    buildPaper('P202', 'T102', 1, 45, [
      { subject: '选择题', count: 4, each: 10 },
      { subject: '文字', count: 1, each: 20 },
      { subject: 'windows网络设置', count: 1, each: 20 },
      { subject: '邮箱', count: 1, each: 20 },
    ], PRACTICE_PARAM),
    buildPaper('P203', 'T102', 2, 45, [
      { subject: '选择题', count: 4, each: 10 },
      { subject: '编程题', count: 1, each: 30 },
      { subject: 'windows系统设置', count: 1, each: 30 },
    ], PRACTICE_PARAM),
    buildPaper('P204', 'T103', 1, 30, [
      { subject: '选择题', count: 3, each: 20 },
      { subject: '表格', count: 1, each: 40 },
    ], PRACTICE_PARAM),
    buildPaper('P205', 'T104', 1, 60, [
      { subject: '选择题', count: 5, each: 10 },
      { subject: '文件处理', count: 1, each: 25 },
      { subject: '演示', count: 1, each: 25 },
    ], PRACTICE_PARAM),
  ];
}

export const TASKS: Task[] = [
  { taskId: 'T101', taskName: '计算机应用基础期末考试', taskSpecialty: '计算机应用', taskType: 1, tenantId: 1, paperIds: ['P201'] },
  { taskId: 'T102', taskName: '办公软件综合练习', taskSpecialty: '计算机应用', taskType: 0, tenantId: 1, paperIds: ['P202', 'P203'], isTemplate: '0' },
  { taskId: 'T103', taskName: '电子表格冲刺', taskSpecialty: '办公软件', taskType: 3, tenantId: 1, paperIds: ['P204'] },
  { taskId: 'T104', taskName: '高考模拟（信息技术）', taskSpecialty: '计算机应用', taskType: 2, tenantId: 1, paperIds: ['P205'] },
  { taskId: 'T105', taskName: '随机组卷训练', taskSpecialty: '计算机应用', taskType: 4, tenantId: 1, paperIds: ['P205'] },
  { taskId: 'T106', taskName: '模块分类训练', taskSpecialty: '办公软件', taskType: 5, tenantId: 1, paperIds: ['P205'] },
  { taskId: 'T107', taskName: 'AI 智能组卷训练', taskSpecialty: '计算机应用', taskType: 6, tenantId: 1, paperIds: ['P205'] },
  { taskId: 'T201', taskName: '调考练习', taskSpecialty: '计算机应用', taskType: 0, tenantId: 2, paperIds: ['P202'] },
];

/** Program-name prefixes allowed to run during an exam. */
export const APP_WHITELIST = ['explorer', 'kestrova', 'wps', 'et', 'wpp', 'devcpp', 'dev-c++', 'navicat', 'msedge', 'photoshop', 'applications', 'appcheckclose', 'judgement', 'systemsettings'];

import type { TableDescriptor } from '../../types.js';

// Knowledge bases, their documents and the segments a document is split into.

const BASES: Array<[string, string]> = [
  ['C 语言程序设计', '教材章节、课后习题与常见编译错误'],
  ['计算机网络基础', 'TCP/IP、子网划分与交换机配置'],
  ['数据库原理与应用', 'MySQL 语句、范式与 Navicat 操作'],
  ['WPS 办公应用', '文字排版、表格函数与演示文稿'],
  ['Linux 系统管理', '常用命令、权限与服务配置'],
  ['Java 面向对象编程', '类与对象、集合框架与异常处理'],
  ['Python 程序设计', '语法基础、文件操作与爬虫入门'],
  ['Web 前端开发', 'HTML、CSS 与 JavaScript 基础'],
  ['信息安全基础', '密码学入门与常见攻击防护'],
  ['Photoshop 图像处理', '图层、选区与修图技巧'],
  ['数据结构', '线性表、树与图的算法'],
  ['计算机组装与维护', '硬件识别、装机与故障排除'],
  ['网络布线工程', '双绞线制作与综合布线规范'],
  ['云计算基础', '虚拟化与容器入门'],
  ['软件测试', '测试用例设计与缺陷管理'],
  ['操作系统原理', '进程、内存与文件系统'],
  ['职业素养', '职场沟通与团队协作'],
  ['技能大赛题库', '历年网络搭建与应用赛项'],
  ['期末复习资料', '各专业课程复习提纲'],
  ['实训室管理制度', '机房安全与设备使用规范'],
  ['毕业设计指导', '选题、开题与论文格式'],
  ['招生就业问答', '专业介绍与就业方向'],
];

export const KNOWLEDGE_TABLE: TableDescriptor = {
  prefix: '/ai/knowledge',
  noun: '知识库',
  fields: [
    { name: 'name', label: '知识库名称', type: 'text', required: '请输入知识库名称' },
    { name: 'description', label: '知识库描述', type: 'text' },
    { name: 'embeddingModelId', label: '向量模型', type: 'number', required: '请输入向量模型' },
    { name: 'embeddingModel', label: '向量化模型', type: 'text' },
    { name: 'topK', label: '检索 topK', type: 'number', required: '请输入检索 topK' },
    { name: 'similarityThreshold', label: '检索相似度阈值', type: 'number', required: '请输入检索相似度阈值' },
    { name: 'status', label: '是否启用', type: 'dict', dict: 'common_status', required: '请选择是否启用' },
  ],
  filters: [{ name: 'name', kind: 'contains' }, { name: 'status', kind: 'equal' }, { name: 'createTime', kind: 'range' }],
  actions: ['page', 'simple-list', 'get', 'create', 'update', 'delete'],
  simpleFields: ['id', 'name'],
  rows: () =>
    BASES.map(([name, description], i) => ({
      name, description, embeddingModelId: 21 + (i % 3), embeddingModel: ['通义向量', '智谱向量', '硅基流动 BGE'][i % 3],
      topK: 5 + (i % 4), similarityThreshold: 0.5 + (i % 3) / 10, status: i % 8 === 7 ? 1 : 0,
    })),
};

const CHAPTERS = [
  '第1章 程序设计概述', '第2章 数据类型与运算符', '第3章 顺序结构', '第4章 选择结构', '第5章 循环结构', '第6章 数组', '第7章 函数', '第8章 指针',
  '第9章 结构体', '第10章 文件操作', '课后习题答案一', '课后习题答案二', '实验指导书', '常见编译错误', '期中复习提纲', '期末复习提纲', '编码规范',
  '调试技巧', 'Dev-C++ 使用说明', '历年考试真题', '项目实训：学生成绩管理', '项目实训：图书借阅', '课程标准',
];
const KINDS = ['md', 'pdf', 'docx', 'txt'];

export const DOCUMENT_TABLE: TableDescriptor = {
  prefix: '/ai/knowledge/document',
  permission: 'ai:knowledge',
  noun: '知识库文档',
  fields: [
    { name: 'knowledgeId', label: '知识库编号', type: 'number', required: '知识库编号不能为空' },
    { name: 'name', label: '文件名称', type: 'text', required: '文件名称不能为空' },
    { name: 'url', label: '文件地址', type: 'text' },
    { name: 'contentLength', label: '字符数', type: 'number', defaultValue: 0 },
    { name: 'tokens', label: 'Token 数', type: 'number', defaultValue: 0 },
    { name: 'segmentMaxTokens', label: '分片最大 Token 数', type: 'number', defaultValue: 500 },
    { name: 'retrievalCount', label: '召回次数', type: 'number', defaultValue: 0 },
    { name: 'status', label: '是否启用', type: 'dict', dict: 'common_status', defaultValue: 0 },
  ],
  filters: [{ name: 'knowledgeId', kind: 'equal' }, { name: 'name', kind: 'contains' }, { name: 'status', kind: 'equal' }],
  actions: ['page', 'get', 'update', 'update-status', 'delete'],
  rows: () => [
    ...CHAPTERS.map((chapter, i) => {
      const length = 3200 + i * 410;
      return {
        knowledgeId: 1, name: `${chapter}.${KINDS[i % KINDS.length]}`, url: `http://127.0.0.1:48080/console-files/knowledge/c-${i + 1}.${KINDS[i % KINDS.length]}`,
        contentLength: length, tokens: Math.round(length * 0.7), segmentMaxTokens: 500, retrievalCount: (i * 7) % 40, status: i % 9 === 8 ? 1 : 0,
      };
    }),
    { knowledgeId: 2, name: '子网划分练习.md', url: 'http://127.0.0.1:48080/console-files/knowledge/net-1.md', contentLength: 2800, tokens: 1960, segmentMaxTokens: 500, retrievalCount: 3, status: 0 },
  ],
};

const SNIPPETS = [
  'C 语言程序由函数构成，main 函数是程序执行的入口。',
  'int 类型在 32 位与 64 位系统上通常占 4 个字节，可用 sizeof 运算符验证。',
  'printf 的格式控制符 %d 输出十进制整数，%f 输出浮点数，%c 输出单个字符。',
  'if 语句的条件表达式结果为非 0 时执行其后的语句块。',
  'switch 语句中每个 case 分支末尾通常需要 break，否则会继续执行下一个分支。',
  'for 循环由初始化、条件判断和增量三部分组成，三者都可以省略。',
  'while 循环先判断条件再执行，do-while 循环至少执行一次。',
  '数组下标从 0 开始，越界访问不会在编译时报错，但会导致未定义行为。',
  '字符串以 \\0 结尾，strlen 返回的长度不包括结束符。',
  '函数的形参是实参的副本，修改形参不会影响实参的值。',
  '递归函数必须有终止条件，否则会导致栈溢出。',
  '指针变量存放的是另一个变量的地址，使用 * 运算符取其指向的值。',
  '数组名在大多数表达式中会退化为指向首元素的指针。',
  'malloc 分配的内存需要用 free 释放，否则会造成内存泄漏。',
  '结构体可以把不同类型的数据组合在一起，用 . 访问成员。',
  '通过结构体指针访问成员时使用 -> 运算符。',
  'fopen 以 "r" 模式打开文件时，文件不存在会返回 NULL。',
  'fprintf 与 printf 类似，但输出到指定的文件流。',
  '局部变量存放在栈上，函数返回后即失效，不能返回其地址。',
  'static 修饰的局部变量在函数调用之间保持其值。',
  '宏定义在预处理阶段进行文本替换，带参数的宏要注意加括号。',
  '头文件中使用 #ifndef 防止重复包含。',
  'Dev-C++ 中按 F11 可以编译并运行当前程序。',
  '常见错误 "expected ; before" 表示上一行缺少分号。',
  'scanf 读取整数时要传入变量的地址，如 &n。',
];

export const SEGMENT_TABLE: TableDescriptor = {
  prefix: '/ai/knowledge/segment',
  permission: 'ai:knowledge',
  noun: '分段',
  fields: [
    { name: 'documentId', label: '文档编号', type: 'number', required: '文档编号不能为空' },
    { name: 'content', label: '切片内容', type: 'text', required: '切片内容不能为空' },
    { name: 'contentLength', label: '字符数', type: 'number', defaultValue: 0 },
    { name: 'tokens', label: 'token 数量', type: 'number', defaultValue: 0 },
    { name: 'retrievalCount', label: '召回次数', type: 'number', defaultValue: 0 },
    { name: 'status', label: '是否启用', type: 'dict', dict: 'common_status', defaultValue: 0 },
  ],
  filters: [{ name: 'documentId', kind: 'equal' }, { name: 'status', kind: 'equal' }],
  actions: ['page', 'get', 'create', 'update', 'update-status', 'delete'],
  order: (a, b) => a.id - b.id,
  rows: () =>
    SNIPPETS.map((content, i) => ({
      documentId: 1 + Math.floor(i / 25), content, contentLength: content.length, tokens: Math.ceil(content.length * 0.8), retrievalCount: i % 6, status: i % 11 === 10 ? 1 : 0,
    })),
};

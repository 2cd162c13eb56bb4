import type { TableDescriptor } from '../../types.js';
import { AI_MODELS } from './settingTables.js';

// What users produced with the AI pages, reviewed by administrators: conversations, messages,
// pictures, songs, texts and mind maps. Their users are the room's console accounts and staff.

const USERS = [1, 2, 4, 5, 6];
const TOPICS = [
  '指针与数组的区别', '子网掩码怎么算', 'MySQL 联合查询', 'WPS 表格 VLOOKUP', 'Linux 文件权限', 'Java 继承与多态', 'Python 列表推导式', 'CSS 弹性布局',
  'SQL 注入是什么', 'Photoshop 抠图', '二叉树遍历', '内存条安装', '水晶头线序', 'Docker 入门', '等价类划分', '进程与线程', '面试自我介绍',
  '网络搭建赛项', '期末复习计划', '机房安全须知', '毕业设计选题', '软件技术专业就业', 'for 循环嵌套', '交换机 VLAN 配置',
];

export const CONVERSATION_TABLE: TableDescriptor = {
  prefix: '/ai/chat/conversation',
  permission: 'ai:chat-conversation',
  noun: '对话',
  fields: [
    { name: 'userId', label: '用户编号', type: 'number', required: '用户编号不能为空' },
    { name: 'title', label: '对话标题', type: 'text', required: '对话标题不能为空' },
    { name: 'pinned', label: '是否置顶', type: 'boolean', defaultValue: false },
    { name: 'roleId', label: '角色编号', type: 'number' },
    { name: 'roleName', label: '角色', type: 'text' },
    { name: 'roleAvatar', label: '角色头像', type: 'text' },
    { name: 'modelId', label: '模型编号', type: 'number' },
    { name: 'model', label: '模型标识', type: 'text' },
    { name: 'modelName', label: '模型名字', type: 'text' },
    { name: 'systemMessage', label: '角色设定', type: 'text' },
    { name: 'temperature', label: '温度参数', type: 'number' },
    { name: 'maxTokens', label: '回复 Token 数', type: 'number' },
    { name: 'maxContexts', label: '上下文数量', type: 'number' },
    { name: 'messageCount', label: '消息数', type: 'number', defaultValue: 0 },
  ],
  filters: [{ name: 'userId', kind: 'equal' }, { name: 'title', kind: 'contains' }, { name: 'createTime', kind: 'range' }],
  actions: ['page'],
  rows: () =>
    TOPICS.map((title, i) => ({
      userId: USERS[i % USERS.length], title, pinned: i % 7 === 0, roleId: i % 3 === 0 ? 1 : null, roleName: i % 3 === 0 ? 'C 语言助教' : '',
      roleAvatar: '', modelId: (i % 10) + 1, model: AI_MODELS[i % 10]![1], modelName: AI_MODELS[i % 10]![0], systemMessage: '',
      temperature: 0.8, maxTokens: 4096, maxContexts: 10, messageCount: 2,
    })),
};

export const MESSAGE_TABLE: TableDescriptor = {
  prefix: '/ai/chat/message',
  permission: 'ai:chat-message',
  noun: '消息',
  fields: [
    { name: 'conversationId', label: '对话编号', type: 'number', required: '对话编号不能为空' },
    { name: 'userId', label: '用户编号', type: 'number', required: '用户编号不能为空' },
    { name: 'roleName', label: '角色', type: 'text' },
    { name: 'type', label: '消息类型', type: 'text', required: '消息类型不能为空' },
    { name: 'model', label: '模型标识', type: 'text' },
    { name: 'content', label: '消息内容', type: 'text' },
    { name: 'replyId', label: '回复消息编号', type: 'number' },
    { name: 'useContext', label: '携带上下文', type: 'boolean', defaultValue: true },
    { name: 'segments', label: '知识引用', type: 'list' },
  ],
  filters: [{ name: 'conversationId', kind: 'equal' }, { name: 'userId', kind: 'equal' }, { name: 'createTime', kind: 'range' }],
  actions: ['page'],
  order: (a, b) => b.id - a.id,
  rows: () =>
    TOPICS.flatMap((title, i) => [
      { id: 2 * i + 1, conversationId: i + 1, userId: USERS[i % USERS.length], roleName: i % 3 === 0 ? 'C 语言助教' : '', type: 'user', model: AI_MODELS[i % 10]![1], content: `请讲讲${title}`, replyId: null, useContext: true, segments: [] },
      { id: 2 * i + 2, conversationId: i + 1, userId: USERS[i % USERS.length], roleName: i % 3 === 0 ? 'C 语言助教' : '', type: 'assistant', model: AI_MODELS[i % 10]![1], content: `关于「${title}」，可以从概念、示例和上机练习三步来理解。`, replyId: 2 * i + 1, useContext: true, segments: [] },
    ]),
};

const PROMPTS = [
  '童话小屋', '中国长城', '机甲战士', '卡通头像', '古装美女', '中国旗袍', 'a cyberpunk classroom', '校园樱花大道', '计算机实训室', '未来图书馆',
  '星空下的操场', '像素风格的机器人', '水墨画风格的山水', '程序员的一天', '网络机房', 'The Great Wall of China', '毕业典礼', '科技感海报',
  '晨跑的学生', '开源社区吉祥物', '服务器机柜', '二次元少女', '雨后的教学楼', '电路板纹理',
];
const IMAGE_PLATFORMS: Array<[string, string]> = [['TongYi', 'wanx-v1'], ['OpenAI', 'dall-e-3'], ['Midjourney', 'midjourney'], ['StableDiffusion', 'stable-diffusion-v1-6'], ['ZhiPu', 'cogview-3']];

export const IMAGE_TABLE: TableDescriptor = {
  prefix: '/ai/image',
  noun: '绘画',
  fields: [
    { name: 'userId', label: '用户编号', type: 'number', required: '用户编号不能为空' },
    { name: 'platform', label: '平台', type: 'dict', dict: 'ai_platform' },
    { name: 'model', label: '模型', type: 'text' },
    { name: 'modelId', label: '模型编号', type: 'number' },
    { name: 'prompt', label: '提示词', type: 'text', required: '提示词不能为空' },
    { name: 'width', label: '宽度', type: 'number', defaultValue: 512 },
    { name: 'height', label: '高度', type: 'number', defaultValue: 512 },
    { name: 'picUrl', label: '图片地址', type: 'text' },
    { name: 'status', label: '绘画状态', type: 'dict', dict: 'ai_image_status', defaultValue: 10 },
    { name: 'publicStatus', label: '是否发布', type: 'boolean', defaultValue: false },
    { name: 'errorMessage', label: '错误信息', type: 'text' },
    { name: 'options', label: '绘画参数', type: 'object' },
    { name: 'buttons', label: '操作按钮', type: 'list' },
    { name: 'taskId', label: '任务编号', type: 'text' },
    { name: 'finishTime', label: '完成时间', type: 'datetime' },
  ],
  filters: [{ name: 'userId', kind: 'equal' }, { name: 'platform', kind: 'equal' }, { name: 'status', kind: 'equal' }, { name: 'publicStatus', kind: 'equal' }, { name: 'createTime', kind: 'range' }],
  actions: ['page', 'delete'],
  rows: () =>
    PROMPTS.map((prompt, i) => {
      const [platform, model] = IMAGE_PLATFORMS[i % IMAGE_PLATFORMS.length]!;
      const status = i % 8 === 5 ? 30 : 20;
      return {
        userId: USERS[i % USERS.length], platform, model, modelId: null, prompt, width: 512, height: 512,
        picUrl: status === 20 ? `http://127.0.0.1:48080/ai-pictures/sample-${(i % 6) + 1}.png` : '', status,
        publicStatus: status === 20 && i % 3 === 0, errorMessage: status === 30 ? '内容审核未通过，请修改提示词' : '', options: null, buttons: [],
        taskId: platform === 'Midjourney' ? `mj-${1000 + i}` : '', finishTime: null,
      };
    }),
};

const SONGS = ['晨读', '机房夜曲', '代码之歌', '毕业季', '实训之路', '星河校园', '网线与梦想', '键盘协奏', '期末加油', '青春不散场', '算法小调', '操场的风', '第一行代码', '图书馆的午后', '比赛前夜', '宿舍时光', '二进制的浪漫', '远方的招聘会', '蓝屏也要笑', '追光的我们', '再见少年', '校园广播', '数据流'];

export const MUSIC_TABLE: TableDescriptor = {
  prefix: '/ai/music',
  noun: '音乐',
  fields: [
    { name: 'userId', label: '用户编号', type: 'number', required: '用户编号不能为空' },
    { name: 'title', label: '音乐名称', type: 'text', required: '音乐名称不能为空' },
    { name: 'status', label: '音乐状态', type: 'dict', dict: 'ai_music_status', defaultValue: 10 },
    { name: 'model', label: '模型', type: 'text' },
    { name: 'audioUrl', label: '音乐地址', type: 'text' },
    { name: 'videoUrl', label: '视频地址', type: 'text' },
    { name: 'imageUrl', label: '封面地址', type: 'text' },
    { name: 'duration', label: '时长（秒）', type: 'number' },
    { name: 'prompt', label: '提示词', type: 'text' },
    { name: 'lyric', label: '歌词', type: 'text' },
    { name: 'gptDescriptionPrompt', label: '描述', type: 'text' },
    { name: 'generateMode', label: '生成模式', type: 'dict', dict: 'ai_generate_mode' },
    { name: 'tags', label: '风格标签', type: 'list' },
    { name: 'publicStatus', label: '是否发布', type: 'boolean', defaultValue: false },
    { name: 'taskId', label: '任务编号', type: 'text' },
    { name: 'errorMessage', label: '错误信息', type: 'text' },
  ],
  filters: [{ name: 'userId', kind: 'equal' }, { name: 'title', kind: 'contains' }, { name: 'status', kind: 'equal' }, { name: 'generateMode', kind: 'equal' }, { name: 'publicStatus', kind: 'equal' }, { name: 'createTime', kind: 'range' }],
  actions: ['page', 'delete'],
  rows: () =>
    SONGS.map((title, i) => {
      const status = i % 7 === 4 ? 30 : 20;
      const done = status === 20;
      return {
        userId: USERS[i % USERS.length], title, status, model: 'chirp-v3',
        audioUrl: done ? `http://127.0.0.1:48080/ai-music/song-${i + 1}.mp3` : '', videoUrl: done && i % 2 === 0 ? `http://127.0.0.1:48080/ai-music/song-${i + 1}.mp4` : '',
        imageUrl: done ? `http://127.0.0.1:48080/ai-music/cover-${(i % 4) + 1}.png` : '', duration: done ? 120 + i * 3 : null,
        prompt: `一首关于${title}的歌`, lyric: i % 2 === 1 ? `[主歌]\n${title}，灯还亮着\n[副歌]\n我们一起向前` : '', gptDescriptionPrompt: i % 2 === 0 ? `轻快的校园民谣，主题是${title}` : '',
        generateMode: (i % 2) + 1, tags: i % 2 === 0 ? ['pop', 'folk'] : ['rock'], publicStatus: done && i % 4 === 0,
        taskId: `suno-${2000 + i}`, errorMessage: done ? '' : '生成超时，请稍后重试',
      };
    }),
};

const BRIEFS = ['请假条', '实训总结', '班会通知', '社团招新文案', '求职信', '竞赛获奖感言', '家长会邀请', '机房使用通知', '读书笔记', '实习周记', '感谢信', '活动策划', '课程建议', '安全提示', '宿舍公约', '迎新致辞', '毕业赠言', '项目周报', '志愿者招募', '技术分享邀请', '校园新闻稿', '道歉信', '学习计划'];

export const WRITE_TABLE: TableDescriptor = {
  prefix: '/ai/write',
  noun: '写作',
  fields: [
    { name: 'userId', label: '用户编号', type: 'number', required: '用户编号不能为空' },
    { name: 'type', label: '写作类型', type: 'dict', dict: 'ai_write_type', required: '写作类型不能为空' },
    { name: 'platform', label: '平台', type: 'dict', dict: 'ai_platform' },
    { name: 'model', label: '模型', type: 'text' },
    { name: 'prompt', label: '生成内容提示', type: 'text' },
    { name: 'generatedContent', label: '生成的内容', type: 'text' },
    { name: 'originalContent', label: '原文', type: 'text' },
    { name: 'length', label: '长度', type: 'dict', dict: 'ai_write_length' },
    { name: 'format', label: '格式', type: 'dict', dict: 'ai_write_format' },
    { name: 'tone', label: '语气', type: 'dict', dict: 'ai_write_tone' },
    { name: 'language', label: '语言', type: 'dict', dict: 'ai_write_language' },
    { name: 'errorMessage', label: '错误信息', type: 'text' },
  ],
  filters: [{ name: 'userId', kind: 'equal' }, { name: 'type', kind: 'equal' }, { name: 'platform', kind: 'equal' }, { name: 'createTime', kind: 'range' }],
  actions: ['page', 'delete'],
  rows: () =>
    BRIEFS.map((brief, i) => ({
      userId: USERS[i % USERS.length], type: (i % 2) + 1, platform: ['TongYi', 'DeepSeek', 'ZhiPu'][i % 3], model: ['qwen-max', 'deepseek-chat', 'glm-4'][i % 3],
      prompt: `写一份${brief}`, generatedContent: `${brief}\n\n各位同学：……（生成的正文）`, originalContent: i % 2 === 1 ? `关于${brief}的来信` : '',
      length: (i % 4) + 1, format: (i % 9) + 1, tone: (i % 8) + 1, language: i % 5 === 2 ? 3 : 2, errorMessage: '',
    })),
};

const MAPS = ['C 语言知识体系', '计算机网络七层模型', '数据库设计步骤', 'WPS 常用函数', 'Linux 常用命令', 'Java 集合框架', 'Python 学习路线', '前端技术栈', '信息安全体系', '数据结构总览', '装机流程', '综合布线规范', '云计算服务模型', '软件测试方法', '操作系统核心概念', '职业规划', '网络搭建赛项要点', '期末复习计划', '毕业设计流程', 'Git 工作流', 'HTTP 协议', '面向对象三大特性', 'SQL 语句分类'];

export const MIND_MAP_TABLE: TableDescriptor = {
  prefix: '/ai/mind-map',
  noun: '思维导图',
  fields: [
    { name: 'userId', label: '用户编号', type: 'number', required: '用户编号不能为空' },
    { name: 'prompt', label: '提示词', type: 'text', required: '提示词不能为空' },
    { name: 'generatedContent', label: '思维导图', type: 'text' },
    { name: 'platform', label: '平台', type: 'dict', dict: 'ai_platform' },
    { name: 'model', label: '模型', type: 'text' },
    { name: 'errorMessage', label: '错误信息', type: 'text' },
  ],
  filters: [{ name: 'userId', kind: 'equal' }, { name: 'prompt', kind: 'contains' }, { name: 'createTime', kind: 'range' }],
  actions: ['page', 'delete'],
  rows: () =>
    MAPS.map((prompt, i) => ({
      userId: USERS[i % USERS.length], prompt, platform: 'DeepSeek', model: 'deepseek-chat', errorMessage: '',
      generatedContent: `# ${prompt}\n## 基础概念\n### 定义\n### 作用\n## 核心内容\n### 要点一\n### 要点二\n## 实践练习\n### 上机实验\n### 课后作业`,
    })),
};

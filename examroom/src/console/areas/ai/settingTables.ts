import type { TableDescriptor } from '../../types.js';

// The AI pages' configuration: platform keys, models bound to a key, chat roles, tools and workflows.

const PLATFORMS = ['TongYi', 'YiYan', 'DeepSeek', 'ZhiPu', 'XingHuo', 'SiliconFlow', 'OpenAI', 'Ollama', 'StableDiffusion', 'Midjourney', 'Suno'];

/** A made-up key of the room's sample platforms; no real platform accepts it. */
function sampleKey(i: number): string {
  return `sk-xh${String(i).padStart(2, '0')}${'8f3c2a9d7e6b5c4a3f2e1d0c9b8a7f6e'.slice(i % 8, i % 8 + 24)}`;
}

export const API_KEY_TABLE: TableDescriptor = {
  prefix: '/ai/api-key',
  noun: 'API 密钥',
  fields: [
    { name: 'platform', label: '所属平台', type: 'dict', dict: 'ai_platform', required: '平台不能为空' },
    { name: 'name', label: '名称', type: 'text', required: '名称不能为空', unique: '已经存在该名称的密钥' },
    { name: 'apiKey', label: '密钥', type: 'text', required: '密钥不能为空' },
    { name: 'url', label: '自定义 API URL', type: 'text' },
    { name: 'status', label: '状态', type: 'dict', dict: 'common_status', required: '状态不能为空' },
  ],
  filters: [{ name: 'name', kind: 'contains' }, { name: 'platform', kind: 'equal' }, { name: 'status', kind: 'equal' }],
  actions: ['page', 'simple-list', 'get', 'create', 'update', 'delete'],
  simpleFields: ['id', 'name'],
  rows: () =>
    Array.from({ length: 24 }, (_, i) => ({
      platform: PLATFORMS[i % PLATFORMS.length],
      name: `${['信息工程系', '计算机系', '软件实训中心', '网络中心'][i % 4]}密钥${i + 1}`,
      apiKey: sampleKey(i + 1),
      url: i % 3 === 0 ? `http://127.0.0.1:48080/ai-gateway/v${(i % 2) + 1}` : '',
      status: i % 7 === 6 ? 1 : 0,
    })),
};

// [name, model, platform, type]
const MODELS: Array<[string, string, string, number]> = [
  ['通义千问 Max', 'qwen-max', 'TongYi', 1],
  ['通义千问 Plus', 'qwen-plus', 'TongYi', 1],
  ['文心一言 4.0', 'ernie-4.0-8k', 'YiYan', 1],
  ['DeepSeek 对话', 'deepseek-chat', 'DeepSeek', 1],
  ['DeepSeek 推理', 'deepseek-reasoner', 'DeepSeek', 1],
  ['智谱 GLM-4', 'glm-4', 'ZhiPu', 1],
  ['讯飞星火 4.0', 'generalv3.5', 'XingHuo', 1],
  ['硅基流动 Qwen2.5', 'Qwen/Qwen2.5-7B-Instruct', 'SiliconFlow', 1],
  ['GPT-4o', 'gpt-4o', 'OpenAI', 1],
  ['本地 Llama3', 'llama3', 'Ollama', 1],
  ['通义万相', 'wanx-v1', 'TongYi', 2],
  ['文心一格', 'ernie-vilg', 'YiYan', 2],
  ['智谱 CogView', 'cogview-3', 'ZhiPu', 2],
  ['硅基流动 Kolors', 'Kwai-Kolors/Kolors', 'SiliconFlow', 2],
  ['DALL·E 3', 'dall-e-3', 'OpenAI', 2],
  ['DALL·E 2', 'dall-e-2', 'OpenAI', 2],
  ['Midjourney', 'midjourney', 'Midjourney', 2],
  ['Niji', 'niji', 'Midjourney', 2],
  ['Stable Diffusion 1.6', 'stable-diffusion-v1-6', 'StableDiffusion', 2],
  ['Suno 音乐', 'chirp-v3', 'Suno', 3],
  ['通义向量', 'text-embedding-v2', 'TongYi', 5],
  ['智谱向量', 'embedding-2', 'ZhiPu', 5],
  ['硅基流动 BGE', 'BAAI/bge-m3', 'SiliconFlow', 5],
  ['BGE 重排序', 'BAAI/bge-reranker-v2-m3', 'SiliconFlow', 6],
  ['可灵视频', 'kling-v1', 'SiliconFlow', 4],
];

export const AI_MODELS = MODELS;

export const MODEL_TABLE: TableDescriptor = {
  prefix: '/ai/model',
  noun: '模型',
  fields: [
    { name: 'keyId', label: 'API 秘钥', type: 'number', required: 'API 秘钥不能为空' },
    { name: 'name', label: '模型名字', type: 'text', required: '模型名字不能为空' },
    { name: 'model', label: '模型标识', type: 'text', required: '模型标识不能为空' },
    { name: 'platform', label: '所属平台', type: 'dict', dict: 'ai_platform', required: '所属平台不能为空' },
    { name: 'type', label: '模型类型', type: 'dict', dict: 'ai_model_type', required: '模型类型不能为空' },
    { name: 'sort', label: '模型排序', type: 'number', required: '排序不能为空' },
    { name: 'status', label: '状态', type: 'dict', dict: 'common_status', required: '状态不能为空' },
    { name: 'temperature', label: '温度参数', type: 'number' },
    { name: 'maxTokens', label: '回复数 Token 数', type: 'number' },
    { name: 'maxContexts', label: '上下文数量', type: 'number' },
  ],
  filters: [{ name: 'name', kind: 'contains' }, { name: 'model', kind: 'contains' }, { name: 'platform', kind: 'equal' }, { name: 'type', kind: 'equal' }],
  actions: ['page', 'get', 'create', 'update', 'delete'],
  simpleFields: ['id', 'name', 'model', 'platform'],
  order: (a, b) => Number(a.sort ?? 0) - Number(b.sort ?? 0) || a.id - b.id,
  rows: () =>
    MODELS.map(([name, model, platform, type], i) => ({
      keyId: (PLATFORMS.indexOf(platform) % 24) + 1,
      name,
      model,
      platform,
      type,
      sort: i + 1,
      status: 0,
      ...(type === 1 ? { temperature: 0.8, maxTokens: 4096, maxContexts: 10 } : { temperature: null, maxTokens: null, maxContexts: null }),
    })),
};

const ROLE_CATEGORIES = ['编程辅导', '网络运维', '办公软件', '数据库', '职业规划'];
const ROLE_NAMES = [
  'C 语言助教', 'Java 面向对象导师', 'Python 入门伙伴', 'Web 前端导师', 'Linux 运维顾问', '思科网络实验助手', 'MySQL 查询老师', 'Navicat 操作指导',
  'WPS 表格达人', 'WPS 文字排版师', 'PPT 设计顾问', 'Photoshop 修图助教', '数据结构讲解员', '算法竞赛教练', '信息安全顾问', '计算机组成答疑',
  '操作系统答疑', '软件测试导师', '简历修改顾问', '面试模拟官', '技能大赛备赛教练', 'HTML 入门助教', '网络布线讲解员', '云计算入门导师', '毕业设计顾问',
];

export const CHAT_ROLE_TABLE: TableDescriptor = {
  prefix: '/ai/chat-role',
  noun: '聊天角色',
  fields: [
    { name: 'modelId', label: '绑定模型', type: 'number' },
    { name: 'modelName', label: '绑定模型名字', type: 'text' },
    { name: 'name', label: '角色名称', type: 'text', required: '角色名称不能为空' },
    { name: 'avatar', label: '角色头像', type: 'text', required: '角色头像不能为空' },
    { name: 'category', label: '角色类别', type: 'text', required: '角色类别不能为空' },
    { name: 'sort', label: '角色排序', type: 'number', required: '角色排序不能为空' },
    { name: 'description', label: '角色描述', type: 'text', required: '角色描述不能为空' },
    { name: 'systemMessage', label: '角色设定', type: 'text', required: '角色设定不能为空' },
    { name: 'publicStatus', label: '是否公开', type: 'boolean', required: '是否公开不能为空' },
    { name: 'status', label: '状态', type: 'dict', dict: 'common_status', defaultValue: 0 },
    { name: 'knowledgeIds', label: '引用知识库', type: 'list' },
    { name: 'toolIds', label: '引用工具', type: 'list' },
    { name: 'userId', label: '创建者', type: 'number', defaultValue: 1 },
  ],
  filters: [{ name: 'name', kind: 'contains' }, { name: 'category', kind: 'contains' }, { name: 'publicStatus', kind: 'equal' }],
  actions: ['page', 'get', 'create', 'update', 'delete'],
  order: (a, b) => Number(a.sort ?? 0) - Number(b.sort ?? 0) || a.id - b.id,
  rows: () =>
    ROLE_NAMES.map((name, i) => ({
      modelId: (i % 10) + 1,
      modelName: MODELS[i % 10]![0],
      name,
      avatar: `http://127.0.0.1:48080/console-files/avatars/role-${(i % 6) + 1}.png`,
      category: ROLE_CATEGORIES[i % ROLE_CATEGORIES.length],
      sort: i + 1,
      description: `帮助同学学习${name.replace(/(助教|导师|伙伴|顾问|老师|指导|达人|排版师|讲解员|教练|答疑|官|助手)$/, '')}相关内容`,
      systemMessage: `你是星河职业学校的${name}，回答要简洁、循序渐进，并给出可以上机验证的示例。`,
      publicStatus: i % 5 !== 4,
      status: 0,
      knowledgeIds: i === 0 ? [1] : i % 4 === 1 ? [1, 2] : [],
      toolIds: i % 3 === 0 ? [] : i % 3 === 1 ? [1] : [1, 2],
      userId: i % 5 === 4 ? 1 : 2,
    })),
};

const TOOLS: Array<[string, string]> = [
  ['weather_query', '查询实训基地所在城市的天气'],
  ['course_schedule', '查询班级本周课表'],
  ['lab_booking', '预约计算机实训室'],
  ['exam_calendar', '查询期末考试安排'],
  ['score_lookup', '查询本人课程成绩'],
  ['library_search', '检索图书馆馆藏'],
  ['network_ping', '检测校园网内主机连通性'],
  ['dns_lookup', '解析域名对应的 IP 地址'],
  ['sql_explain', '解释 SQL 语句的执行计划'],
  ['code_runner', '在沙箱中运行 C 语言代码片段'],
  ['regex_tester', '测试正则表达式匹配结果'],
  ['json_formatter', '格式化并校验 JSON 文本'],
  ['unit_converter', '进制与存储单位换算'],
  ['ip_calculator', '计算子网掩码与可用地址范围'],
  ['port_scanner', '扫描实训靶机开放端口'],
  ['file_preview', '预览课程资料文件'],
  ['notice_reader', '读取教务处最新通知'],
  ['dorm_repair', '提交宿舍报修单'],
  ['card_balance', '查询校园卡余额'],
  ['job_fair', '查询近期校园招聘会'],
  ['competition_news', '查询技能大赛通知'],
  ['certificate_query', '查询职业资格证书报考信息'],
  ['textbook_order', '查询教材征订情况'],
];

export const TOOL_TABLE: TableDescriptor = {
  prefix: '/ai/tool',
  noun: '工具',
  fields: [
    { name: 'name', label: '工具名称', type: 'text', required: '工具名称不能为空', unique: '已经存在该名称的工具' },
    { name: 'description', label: '工具描述', type: 'text' },
    { name: 'status', label: '状态', type: 'dict', dict: 'common_status', defaultValue: 0 },
  ],
  filters: [{ name: 'name', kind: 'contains' }, { name: 'status', kind: 'equal' }, { name: 'createTime', kind: 'range' }],
  actions: ['page', 'simple-list', 'get', 'create', 'update', 'delete'],
  simpleFields: ['id', 'name'],
  rows: () => TOOLS.map(([name, description], i) => ({ name, description, status: i % 9 === 8 ? 1 : 0 })),
};

const FLOWS = [
  '课程答疑', '作业批改', '实验报告评语', '考试通知生成', '班会纪要整理', '招生咨询', '就业推荐信', '实训安全提醒', '代码审查', '网络故障排查',
  '数据库设计评审', '简历润色', '教案生成', '试题解析', '学情周报', '设备报修分派', '图书推荐', '竞赛报名审核', '课程思政素材', '家校沟通回复',
  '宿舍检查通报', '社团活动策划',
];

/** A small drawing of the workflow editor: a start, one model step and an end. */
function sampleGraph(title: string): string {
  return JSON.stringify({
    nodes: [
      { id: 'start', type: 'startNode', position: { x: 60, y: 160 }, data: { title: '开始' } },
      { id: 'llm', type: 'llmNode', position: { x: 320, y: 160 }, data: { title, llm: 1 } },
      { id: 'end', type: 'endNode', position: { x: 580, y: 160 }, data: { title: '结束' } },
    ],
    edges: [
      { id: 'e1', source: 'start', target: 'llm' },
      { id: 'e2', source: 'llm', target: 'end' },
    ],
  });
}

export const WORKFLOW_TABLE: TableDescriptor = {
  prefix: '/ai/workflow',
  noun: '工作流',
  fields: [
    { name: 'name', label: '流程名称', type: 'text', required: '流程名称不能为空' },
    { name: 'code', label: '流程标识', type: 'text', required: '流程标识不能为空', unique: '已经存在该标识的流程' },
    { name: 'remark', label: '备注', type: 'text' },
    { name: 'graph', label: '流程图', type: 'text', noExport: true },
    { name: 'status', label: '状态', type: 'dict', dict: 'common_status', required: '状态不能为空' },
  ],
  filters: [{ name: 'code', kind: 'contains' }, { name: 'name', kind: 'contains' }, { name: 'status', kind: 'equal' }, { name: 'createTime', kind: 'range' }],
  actions: ['page', 'get', 'create', 'update', 'delete'],
  rows: () => FLOWS.map((name, i) => ({ name, code: `flow_${String(i + 1).padStart(3, '0')}`, remark: `${name}的自动化流程`, graph: sampleGraph(name), status: i % 6 === 5 ? 1 : 0 })),
};

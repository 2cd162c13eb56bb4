import { group, hiddenPage, page, type ConsoleMenu } from '../../menus/build.js';

const AI = 25000;

/** The AI workbench's menu: its pages, their settings, knowledge bases and the management lists. */
export const AI_MENUS: ConsoleMenu[] = [
  group(AI, 'AI 大模型', '/ai', 'ep:magic-stick', [
    page(25001, AI, 'AI 对话', 'chat', 'ai/chat/index/index', 'AiChat', 'ep:chat-dot-round'),
    page(25002, AI, 'AI 写作', 'write', 'ai/write/index/index', 'AiWrite', 'ep:edit-pen'),
    page(25003, AI, 'AI 思维导图', 'mindmap', 'ai/mindmap/index/index', 'AiMindMap', 'ep:connection'),
    page(25004, AI, 'AI 绘画', 'image', 'ai/image/index/index', 'AiImage', 'ep:brush'),
    hiddenPage(25005, AI, '绘画作品', 'image/square', 'ai/image/square/index', 'AiImageSquare'),
    page(25006, AI, 'AI 音乐', 'music', 'ai/music/index/index', 'AiMusic', 'ep:headset'),
    page(25010, AI, 'API 密钥', 'api-key', 'ai/model/apiKey/index', 'AiApiKey', 'ep:key', 'ai:api-key:query'),
    page(25011, AI, '模型配置', 'model', 'ai/model/model/index', 'AiModel', 'ep:cpu', 'ai:model:query'),
    page(25012, AI, '聊天角色', 'chat-role', 'ai/model/chatRole/index', 'AiChatRole', 'ep:avatar', 'ai:chat-role:query'),
    page(25013, AI, '工具管理', 'tool', 'ai/model/tool/index', 'AiTool', 'ep:tools', 'ai:tool:query'),
    page(25014, AI, '工作流', 'workflow', 'ai/workflow/index', 'AiWorkflow', 'ep:share', 'ai:workflow:query'),
    hiddenPage(25015, AI, '创建流程', 'workflow/create', 'ai/workflow/form/index', 'AiWorkflowCreate', 'ai:workflow:create'),
    hiddenPage(25016, AI, '修改流程', 'workflow/:type/:id', 'ai/workflow/form/index', 'AiWorkflowUpdate', 'ai:workflow:update'),
    page(25020, AI, '知识库', 'knowledge', 'ai/knowledge/knowledge/index', 'AiKnowledge', 'ep:reading', 'ai:knowledge:query'),
    hiddenPage(25021, AI, '知识库文档', 'knowledge/document', 'ai/knowledge/document/index', 'AiKnowledgeDocument', 'ai:knowledge:query'),
    hiddenPage(25022, AI, '知识库分段', 'knowledge/segment', 'ai/knowledge/segment/index', 'AiKnowledgeSegment', 'ai:knowledge:query'),
    hiddenPage(25023, AI, '创建知识库文档', 'knowledge/document/create', 'ai/knowledge/document/form/index', 'AiKnowledgeDocumentCreate', 'ai:knowledge:create'),
    hiddenPage(25024, AI, '编辑知识库文档', 'knowledge/document/update', 'ai/knowledge/document/form/index', 'AiKnowledgeDocumentUpdate', 'ai:knowledge:update'),
    hiddenPage(25025, AI, '知识库召回测试', 'knowledge/retrieval', 'ai/knowledge/knowledge/retrieval/index', 'AiKnowledgeRetrieval', 'ai:knowledge:query'),
    page(25030, AI, '对话管理', 'chat-manager', 'ai/chat/manager/index', 'AiChatManager', 'ep:chat-line-square', 'ai:chat-conversation:query'),
    page(25031, AI, '绘画管理', 'image-manager', 'ai/image/manager/index', 'AiImageManager', 'ep:picture', 'ai:image:query'),
    page(25032, AI, '音乐管理', 'music-manager', 'ai/music/manager/index', 'AiMusicManager', 'ep:headset', 'ai:music:query'),
    page(25033, AI, '写作管理', 'write-manager', 'ai/write/manager/index', 'AiWriteManager', 'ep:edit', 'ai:write:query'),
    page(25034, AI, '导图管理', 'mind-map-manager', 'ai/mindmap/manager/index', 'AiMindMapManager', 'ep:share', 'ai:mind-map:query'),
  ]),
];

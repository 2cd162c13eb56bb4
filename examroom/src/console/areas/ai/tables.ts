import type { TableMaker } from '../area.js';
import { CHAT_ROLE_TABLE, API_KEY_TABLE, MODEL_TABLE, TOOL_TABLE, WORKFLOW_TABLE } from './settingTables.js';
import { DOCUMENT_TABLE, KNOWLEDGE_TABLE, SEGMENT_TABLE } from './knowledgeTables.js';
import { CONVERSATION_TABLE, IMAGE_TABLE, MESSAGE_TABLE, MIND_MAP_TABLE, MUSIC_TABLE, WRITE_TABLE } from './managementTables.js';

const TABLES = [
  API_KEY_TABLE, MODEL_TABLE, CHAT_ROLE_TABLE, TOOL_TABLE, WORKFLOW_TABLE,
  KNOWLEDGE_TABLE, DOCUMENT_TABLE, SEGMENT_TABLE,
  CONVERSATION_TABLE, MESSAGE_TABLE, IMAGE_TABLE, MUSIC_TABLE, WRITE_TABLE, MIND_MAP_TABLE,
];

export const AI_TABLES: TableMaker[] = TABLES.map((table) => () => table);
export const AI_PREFIXES: string[] = TABLES.map((table) => table.prefix);

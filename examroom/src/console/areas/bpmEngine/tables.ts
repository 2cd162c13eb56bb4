// The engine's state: deployed definitions, instances, tasks and copies, as console tables (so
// that the lists page and filter them the common way). Rows are written by the engine only.
import type { TableMaker } from '../area.js';
import type { TableDescriptor } from '../../types.js';

export const DEFINITIONS = '/bpm/process-definition';
export const INSTANCES = '/bpm/process-instance';
export const TASKS = '/bpm/task';
export const COPIES = '/bpm/process-instance/copy';

const engineTable = (prefix: string, noun: string, filters: TableDescriptor['filters']): TableDescriptor => ({
  prefix, noun, fields: [], filters, actions: [], rows: () => [],
});

export const BPM_ENGINE_TABLES: TableMaker[] = [
  () => engineTable(DEFINITIONS, '流程定义', [
    { name: 'key', kind: 'equal' }, { name: 'suspensionState', kind: 'equal' }, { name: 'name', kind: 'contains' },
  ]),
  () => engineTable(INSTANCES, '流程实例', [
    { name: 'name', kind: 'contains' }, { name: 'processDefinitionKey', kind: 'equal' }, { name: 'processDefinitionId', kind: 'equal' },
    { name: 'category', kind: 'equal' }, { name: 'status', kind: 'equal' }, { name: 'startUserId', kind: 'equal' },
    { name: 'createTime', kind: 'range' }, { name: 'endTime', kind: 'range' },
  ]),
  () => engineTable(TASKS, '流程任务', [
    { name: 'name', kind: 'contains' }, { name: 'category', kind: 'equal' }, { name: 'processDefinitionKey', kind: 'equal' },
    { name: 'status', kind: 'equal' }, { name: 'createTime', kind: 'range' },
  ]),
  () => engineTable(COPIES, '流程抄送', [
    { name: 'processInstanceId', kind: 'equal' }, { name: 'processInstanceName', kind: 'contains' }, { name: 'createTime', kind: 'range' },
  ]),
];

// Deploying models as versioned process definitions, switching the last version on and off,
// and cleaning a model's instances.
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import type { Row } from '../../types.js';
import { MODEL_TYPE, nodesOf } from './design.js';
import { BpmEngine } from './runtime.js';
import { BpmStore, type DefinitionRow } from './store.js';
import { DEFINITIONS } from './tables.js';

export const SUSPENSION = { ACTIVE: 1, SUSPENDED: 2 } as const;
export const FORM_TYPE = { NORMAL: 10, CUSTOM: 20 } as const;

/** Model settings a definition keeps as they were when it was deployed. */
const KEPT_SETTINGS = [
  'key', 'name', 'icon', 'category', 'description', 'formType', 'formId', 'formCustomCreatePath', 'formCustomViewPath', 'visible',
  'startUserIds', 'startDeptIds', 'managerUserIds', 'allowCancelRunningProcess', 'processIdRule', 'autoApprovalType',
  'titleSetting', 'summarySetting', 'processBeforeTriggerSetting', 'processAfterTriggerSetting',
  'taskBeforeTriggerSetting', 'taskAfterTriggerSetting',
] as const;

const blank = (value: unknown) => value === undefined || value === null || String(value as string).trim() === '';

/** The model's versions, newest first. */
export function versionsOf(store: BpmStore, modelId: number): DefinitionRow[] {
  return store.definitions().filter((d) => d.modelId === modelId).sort((a, b) => b.version - a.version);
}

/** The last deployed version of a model as the model list shows it; undefined when never deployed. */
export function deployedVersion(state: ServerState, modelId: number): Row | undefined {
  const last = versionsOf(new BpmStore(state), modelId)[0];
  return last && { id: last.id, version: last.version, deploymentTime: last.deploymentTime, suspensionState: last.suspensionState };
}

/** The model, which only its managers may deploy, switch or clean. */
function managedModel(store: BpmStore, modelId: number, userId: number): Row {
  const model = store.state.console.mustTable('/bpm/model').get(modelId);
  const managers = Array.isArray(model.managerUserIds) ? model.managerUserIds.map(Number) : [];
  if (!managers.includes(userId)) refuse(CONSOLE_CODES.forbidden, `你不是流程「${String(model.name)}」的管理员`);
  return model;
}

/** Deploys the model as a new definition: version + 1, active; the key's earlier versions are suspended. */
export function deploy(store: BpmStore, modelId: number, userId: number): number {
  const model = managedModel(store, modelId, userId);
  const type = Number(model.type);
  if (type === MODEL_TYPE.SIMPLE ? !model.simpleModel : blank(model.bpmnXml)) refuse(CONSOLE_CODES.invalid, `流程模型「${String(model.name)}」未设计流程，不能发布`);
  const design = { modelType: type, bpmnXml: type === MODEL_TYPE.BPMN ? String(model.bpmnXml) : null, simpleModel: type === MODEL_TYPE.SIMPLE ? model.simpleModel : null };
  nodesOf(design);
  let form: Row | undefined;
  if (Number(model.formType) === FORM_TYPE.CUSTOM) {
    if (blank(model.formCustomCreatePath) || blank(model.formCustomViewPath)) refuse(CONSOLE_CODES.invalid, '业务表单的提交路由和查看地址不能为空');
  } else {
    form = store.state.console.mustTable('/bpm/form').find((f) => f.id === Number(model.formId));
    if (!form) refuse(CONSOLE_CODES.invalid, `流程模型「${String(model.name)}」的流程表单不存在`);
  }
  const earlier = store.definitions().filter((d) => d.key === model.key);
  for (const old of earlier.filter((d) => d.suspensionState === SUSPENSION.ACTIVE)) store.table(DEFINITIONS).patch(old.id, { suspensionState: SUSPENSION.SUSPENDED });
  const now = store.now();
  const settings = Object.fromEntries(KEPT_SETTINGS.map((k) => [k, model[k] ?? null]));
  return store.insert<DefinitionRow>(DEFINITIONS, {
    ...(settings as Partial<DefinitionRow>),
    modelId, ...design,
    version: Math.max(0, ...earlier.map((d) => d.version)) + 1,
    deploymentTime: now, suspensionState: SUSPENSION.ACTIVE,
    formName: form ? String(form.name) : null, formConf: form ? String(form.conf) : null,
    formFields: form && Array.isArray(form.fields) ? (form.fields as string[]) : [],
    createTime: now,
  } as Omit<DefinitionRow, 'id' | 'createTime'>).id;
}

/** 1 activates the model's last version (its key's other versions are suspended), 2 suspends it. */
export function updateState(store: BpmStore, modelId: number, state: number, userId: number): void {
  if (state !== SUSPENSION.ACTIVE && state !== SUSPENSION.SUSPENDED) refuse(CONSOLE_CODES.invalid, `state 应为 1（激活）或 2（挂起），收到 ${state}`);
  managedModel(store, modelId, userId);
  const last = versionsOf(store, modelId)[0];
  if (!last) refuse(CONSOLE_CODES.invalid, '流程模型尚未发布');
  if (state === SUSPENSION.ACTIVE) {
    for (const other of store.definitions().filter((d) => d.key === last.key && d.id !== last.id && d.suspensionState === SUSPENSION.ACTIVE)) {
      store.table(DEFINITIONS).patch(other.id, { suspensionState: SUSPENSION.SUSPENDED });
    }
  }
  store.table(DEFINITIONS).patch(last.id, { suspensionState: state });
}

/** Removes the instances, tasks and copies of every version of the model. */
export function clean(store: BpmStore, modelId: number, userId: number): void {
  managedModel(store, modelId, userId);
  new BpmEngine(store).clean(versionsOf(store, modelId).map((d) => d.id));
}

// What other workflow areas (the leave example) call: start an instance, cancel it, read its status,
// and who may open it.
import type { ServerState } from '../../../server/state.js';
import { hasPermission } from '../../accounts.js';
import type { Identity } from '../../identity.js';
import { BPM_RIGHTS } from './rights.js';
import { BpmEngine, type StartInput } from './runtime.js';
import type { InstanceRow } from './store.js';
import { INSTANCES } from './tables.js';

/** Starts an instance (by definition id, or the active version of `processDefinitionKey`); answers its id. Refusals are envelope errors. */
export function startProcess(state: ServerState, input: StartInput): number {
  return BpmEngine.of(state).startProcess(input);
}

/** Cancels a running instance as its starter (`asAdmin` false) or as an administrator. */
export function cancelProcess(state: ServerState, userId: number, instanceId: number, reason: string, asAdmin = false): void {
  BpmEngine.of(state).cancel(userId, { id: instanceId, reason }, asAdmin);
}

/** An instance's `BpmProcessInstanceStatus`; undefined when it does not exist (cleaned). */
export function processInstanceStatus(state: ServerState, instanceId: number): number | undefined {
  const row = state.console.mustTable(INSTANCES).find((i) => i.id === instanceId) as InstanceRow | undefined;
  return row?.status;
}

/** Whether the user may open an instance: a participant (starter, task holder, copy recipient) or a manager. */
export function mayViewInstance(engine: BpmEngine, identity: Identity, instance: InstanceRow): boolean {
  if (hasPermission(identity.permissions, BPM_RIGHTS.instanceManagerQuery)) return true;
  const me = identity.userId;
  if (instance.startUserId === me) return true;
  if (engine.store.tasksOf(instance.id).some((t) => t.assigneeUserId === me || t.ownerUserId === me)) return true;
  return engine.store.copies().some((c) => c.processInstanceId === instance.id && c.userId === me);
}

/** Whether the user may open instance `instanceId` (false when it does not exist). */
export function instanceVisibleTo(state: ServerState, identity: Identity, instanceId: number): boolean {
  const row = state.console.mustTable(INSTANCES).find((i) => i.id === instanceId) as InstanceRow | undefined;
  return row !== undefined && mayViewInstance(BpmEngine.of(state), identity, row);
}

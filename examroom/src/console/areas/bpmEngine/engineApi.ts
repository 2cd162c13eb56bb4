// What other workflow areas (the leave example) call: start an instance, cancel it, read its status.
import type { ServerState } from '../../../server/state.js';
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

import type { ConsoleArea } from '../area.js';
import { BPM_ENGINE_DICTS } from './dicts.js';
import { bpmEngineRoutes } from './routes.js';
import { seedBpmSamples } from './samples.js';
import { BPM_ENGINE_TABLES } from './tables.js';

export { deployedVersion } from './definitions.js';
export { BPM_RIGHTS } from './rights.js';
export { OA_LEAVE_CREATE_PATH, OA_LEAVE_VIEW_PATH } from './samples.js';
export { BpmEngine, type StartInput } from './runtime.js';
export { cancelProcess, instanceVisibleTo, processInstanceStatus, startProcess } from './engineApi.js';
export { INSTANCE_STATUS, TASK_STATUS } from './store.js';

/**
 * The workflow's process engine: definitions, instances, tasks and copies, with their endpoints.
 * The endpoints are made once per room, after its tables: the sample processes are deployed and
 * run then, through the engine itself.
 */
export const BPM_ENGINE_AREA: ConsoleArea = {
  name: 'bpmEngine',
  tables: BPM_ENGINE_TABLES,
  routes: (state) => {
    seedBpmSamples(state);
    return bpmEngineRoutes(state);
  },
  dicts: BPM_ENGINE_DICTS,
};

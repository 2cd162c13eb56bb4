/** The rights the workflow's runtime endpoints check (menus of the runtime pages use the same texts). */
export const BPM_RIGHTS = {
  modelDeploy: 'bpm:model:deploy',
  modelUpdate: 'bpm:model:update',
  modelClean: 'bpm:model:clean',
  definitionQuery: 'bpm:process-definition:query',
  /** Start processes, see one's own, cancel one's own. */
  instanceQuery: 'bpm:process-instance:query',
  /** All instances and the report; also lets one open any instance. */
  instanceManagerQuery: 'bpm:process-instance:manager-query',
  instanceCancelAll: 'bpm:process-instance:cancel-all',
  copyQuery: 'bpm:process-instance-cc:query',
  taskQuery: 'bpm:task:query',
  taskUpdate: 'bpm:task:update',
  taskManagerQuery: 'bpm:task:manager-query',
} as const;

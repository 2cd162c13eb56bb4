// The workflow's instance and task lists and the leave requests for the kit suite
// (../support/kitSuite.mjs; row fields are described at the top of ../kitRows.mjs). The lists are
// read-only: the kit checks their filters and reset.

const RUNNING = { label: '审批中', value: '1' }

/** A read-only list of the workflow below /bpm, read from `page`. */
function listRow(name, route, page, filters) {
  return { name, route, prefix: page.replace(/\/[^/]+$/, ''), paths: { page }, pageSize: 10, dictFilters: {}, dateRangeFilters: [], ...filters }
}

export const BPM_TASKS_KIT_ROWS = [
  listRow('BpmOALeave', '/bpm/oa/leave', '/bpm/oa/leave/page', {
    textFilters: { reason: '大赛' },
    dictFilters: { type: { label: '事假', value: '1' }, status: RUNNING },
    dateRangeFilters: ['createTime'],
  }),
  listRow('BpmProcessInstanceMy', '/bpm/process-instance/my', '/bpm/process-instance/my-page', {
    textFilters: { name: '请假' },
    dictFilters: { status: RUNNING },
  }),
  listRow('BpmProcessInstanceManager', '/bpm/manager/process-instance', '/bpm/process-instance/manager-page', {
    textFilters: { name: '请假', processDefinitionId: '1' },
    dictFilters: { status: RUNNING },
    dateRangeFilters: ['createTime'],
  }),
  listRow('BpmProcessInstanceCopy', '/bpm/process-instance/copy', '/bpm/process-instance/copy/page', {
    textFilters: { processInstanceName: '请假' },
    dateRangeFilters: ['createTime'],
  }),
  listRow('BpmTodoTask', '/bpm/task/todo', '/bpm/task/todo-page', { textFilters: { name: '审批' } }),
  listRow('BpmDoneTask', '/bpm/task/done', '/bpm/task/done-page', {
    textFilters: { name: '审批' },
    dictFilters: { status: { label: '审批通过', value: '2' } },
  }),
  listRow('BpmManagerTask', '/bpm/manager/process-tasks', '/bpm/task/manager-page', {
    textFilters: { name: '审批' },
    dateRangeFilters: ['createTime'],
  }),
]

// The process models' list pages for the kit suite: a model's deployed versions (read-only).

export const BPM_MODEL_KIT_ROWS = [
  {
    name: 'BpmProcessDefinition',
    route: '/bpm/manager/definition?key=lab_repair',
    prefix: '/bpm/process-definition',
    pageSize: 10,
    textFilters: {},
    dictFilters: {},
    dateRangeFilters: [],
    fixedQuery: { key: 'lab_repair' },
    deletable: false,
  },
]

// The kit's own list pages and exam administration's, one row each, for the kit suite
// (support/kitSuite.mjs, run by kit.test.mjs). Each console area keeps its rows in its own folder
// (e2e/console/<area>/kitRows.mjs, run by e2e/console/<area>/kit.test.mjs); the suite runs every
// behaviour a row declares. KIT_ROWS=<name>,<name> runs only the rows named.
//
// Row fields:
//   name, route             the page's component name and its route path (from the menu tree)
//   prefix                  the entity's endpoints below /admin-api
//   pageSize                rows per page
//   exportPath, exportFile  export endpoint ("export" or "export-excel") and the saved file's name;
//                           leave out when the page has no export
//   textFilters             text filters: field → a text to type
//   dictFilters             dictionary selects: field → {label of the option to pick, value sent}
//   dateRangeFilters        date-range filters: field names
//   sample(tag)             a record the suite creates through the API (a unique tag per call)
//   findFilter(record)      {field, text}: a text filter that lists exactly that record
//   noMatch                 {field, text}: a text filter that matches no row
//   form                    the form dialog: requiredMessages (shown when submitted empty; a
//                           message shown under n fields is named n times),
//                           fill(tag) (field → an entry: a text typed into a text field, or
//                           {select: label}, {radio: label} (the option to pick), {editor: text}
//                           (typed into the rich-text editor), {date: 'YYYY-MM-DD'}, {entries: [...]}
//                           (typed into a select that takes typed entries), {picture: name} (a
//                           small picture uploaded under that name), {text, sent} (a text typed
//                           whose value is sent converted: yuan typed, fen sent); a `sent` beside
//                           them is the value the save must carry), editField (a text field the
//                           edit test changes), duplicate {field, text, message}: a value the server
//                           refuses as taken, with its message (leave out when nothing is unique)
//                           editOnly: the dialog only edits (no 新增): only the edit test runs
//   limitedAccount          an account without create/update/delete/export rights on the page (that
//                           may open it); leave out when no such account exists
//   rowMenu                 row actions (e.g. ['delete']) offered in the row's " 更多" drop-down
//                           (data-action "more") instead of as links
//   statusSwitch            {field}: rows have a status switch (update-status); {field, reload: false}:
//                           the row takes the new status without reloading the list
//   batchDelete             rows can be selected and deleted together (delete-list); with it,
//                           samplesFilter: a record whose find filter lists every sample record
//   paths                   endpoints that are not <prefix>/<name>: {page: the list's path,
//                           delete: (id) => the path that deletes a record}
//   createRecord(room, token, record)
//                           makes a sample through the API when there is no <prefix>/create;
//                           resolves with the record and its `id`
//   fixedQuery              fields every page call carries (field → text); reset keeps them
//   deletable               false when the page has no delete link
//   deleteConfirm(record)   the delete question when the page names the record in it
//   paged                   false for a list without a pager (a tree, a whole list): the pager
//                           checks are left out
//   seedCount               samples made before the row's tests (enough rows for three pages);
//                           only for rows that run the kit-wide checks (below)
//   probe                   true: the row also runs the checks the kit performs alike for every
//                           member (failed page call, paging, export error, edit reading the
//                           server); set it on one row of each list variant an area adds (a tree
//                           list, a list embedded under a parent, …). The kit's own rows here run
//                           them always.
//   findFilter, noMatch, form: leave out when the page has no text filter or no form dialog of
//                           the family; the tests that need them are skipped

import { CONSOLE_LIMITED, consoleCall } from './support/consoleSession.mjs'

export const KIT_ROWS = [
  {
    name: 'SystemPost',
    route: '/system/post',
    prefix: '/system/post',
    pageSize: 10,
    exportPath: 'export',
    exportFile: '岗位列表.xls',
    textFilters: { name: '主任', code: 'director' },
    dictFilters: { status: { label: '开启', value: '0' } },
    dateRangeFilters: [],
    sample: (tag) => ({ name: `测试岗位${tag}`, code: `kit_post_${tag}`, sort: 90, status: 0, remark: '' }),
    findFilter: (record) => ({ field: 'code', text: record.code }),
    noMatch: { field: 'name', text: '没有这个岗位' },
    form: {
      requiredMessages: ['岗位标题不能为空', '岗位编码不能为空'],
      fill: (tag) => ({ name: `新岗位${tag}`, code: `kit_new_${tag}`, sort: '7' }),
      editField: 'name',
      duplicate: { field: 'code', text: 'principal', message: '已经存在该编码的岗位' },
    },
    limitedAccount: CONSOLE_LIMITED,
  },
  ...[
    { name: 'TaskExam', route: '/task/exam', taskType: '1' },
    { name: 'TaskCollegeExam', route: '/task/collegeexam', taskType: '2' },
    { name: 'TaskTrans', route: '/task/trans', taskType: '0' },
  ].map(taskRow),
  {
    name: 'PaperQuestion',
    route: '/paper/question',
    prefix: '/exam/question',
    paths: { page: '/exam/question/list' },
    pageSize: 10,
    textFilters: {},
    dictFilters: {},
    dateRangeFilters: [],
    sample: (tag) => ({
      chapteridDictText: `测试试题${tag}`, spName: '单选题', quLevel: 0, status: 0,
      specialtyName: '网络技术', quBankName: '网络基础', subjectName: '网络协议', pointIds: '9',
    }),
    seedCount: 5,
    limitedAccount: CONSOLE_LIMITED,
  },
]

/** A task list: its list and delete endpoints are the task's own, every call carries the type. */
function taskRow({ name, route, taskType }) {
  return {
    name,
    route,
    prefix: '/exam/task',
    paths: { page: '/exam/task/stulist', delete: (id) => `/exam/del/task/${id}` },
    fixedQuery: { taskType },
    pageSize: 10,
    textFilters: { taskName: '任务' },
    dictFilters: { status: { label: '成功', value: '0' } },
    dateRangeFilters: ['createTime'],
    sample: (tag) => ({ taskName: `套件任务${tag}`, taskSpecialty: '计算机应用', taskType, isTemplate: '1', status: '0' }),
    createRecord: async (room, token, record) => {
      await consoleCall(room, 'POST', '/exam/task', { token, body: record })
      const page = await consoleCall(room, 'GET', '/exam/task/stulist', {
        token,
        query: { pageNo: 1, pageSize: 10, taskType, taskName: record.taskName },
      })
      return { ...record, id: page.list[0].taskId }
    },
    findFilter: (record) => ({ field: 'taskName', text: record.taskName }),
    noMatch: { field: 'taskName', text: '没有这个任务' },
    seedCount: 21,
    limitedAccount: CONSOLE_LIMITED,
  }
}

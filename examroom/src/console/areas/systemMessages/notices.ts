import type { Route } from '../../../http/types.js';
import { ok } from '../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../server/state.js';
import { idOf } from '../../table.js';
import type { TableDescriptor } from '../../types.js';
import { consoleSocketsOf } from '../infraOps/consoleSocket.js';
import { allowed } from './params.js';

const NOTICES: Array<[string, 1 | 2, string, 0 | 1]> = [
  ['2025 学年第一学期期末考试安排', 2, '<p>各位同学：期末上机考试将于第 18 周进行，请提前熟悉<strong>考试客户端</strong>的使用。</p>', 0],
  ['机房维护通知', 1, '<p>3 号机房本周六上午进行网络设备维护，期间暂停开放。</p>', 0],
  ['网络技术专业技能竞赛报名', 2, '<p>报名截止到本月 25 日，请到教务处登记。</p>', 0],
  ['考试客户端升级说明', 1, '<p>新版客户端修复了答题条在高分屏上的显示问题。</p>', 0],
  ['计算机等级考试模拟练习开放', 1, '<p>练习任务已经发布，可在“练习任务”中进入。</p>', 1],
];

export const NOTICE_TABLE: TableDescriptor = {
  prefix: '/system/notice',
  noun: '公告',
  fields: [
    { name: 'title', label: '公告标题', type: 'text', required: '公告标题不能为空' },
    { name: 'type', label: '公告类型', type: 'dict', dict: 'system_notice_type', required: '公告类型不能为空' },
    { name: 'content', label: '公告内容', type: 'text', required: '公告内容不能为空' },
    { name: 'status', label: '状态', type: 'dict', dict: 'common_status', required: '状态不能为空' },
    { name: 'remark', label: '备注', type: 'text' },
  ],
  filters: [
    { name: 'title', kind: 'contains' },
    { name: 'status', kind: 'equal' },
    { name: 'type', kind: 'equal' },
  ],
  actions: ['page', 'get', 'create', 'update', 'delete'],
  rows: () => NOTICES.map(([title, type, content, status]) => ({ title, type, content, status, remark: '' })),
};

/** Pushing a notice to the signed-in users: the room checks the notice and answers true. */
export function noticeRoutes(state: ServerState): Route[] {
  return [
    {
      method: 'POST',
      path: `${API_PREFIX}/system/notice/push`,
      handler: (ctx) => {
        allowed(state, ctx, 'system:notice:update');
        const notice = state.console.mustTable('/system/notice').get(idOf(ctx.query('id'), 'id'));
        // The console users connected to the WebSocket receive it at once.
        consoleSocketsOf(state).pushNotice(String(notice.title));
        return ok(true);
      },
    },
  ];
}

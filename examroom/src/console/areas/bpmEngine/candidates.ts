// Who a node's tasks go to, by its candidate strategy. Strategies that need an organisation
// chart the room only partly has (roles, expressions) give a fixed sample approver.
import type { FlowNode } from './path.js';
import type { BpmStore } from './store.js';

/** `CandidateStrategy` values. */
export const STRATEGY = {
  ROLE: 10, DEPT_MEMBER: 20, DEPT_LEADER: 21, POST: 22, MULTI_LEVEL_DEPT_LEADER: 23, USER: 30,
  APPROVE_USER_SELECT: 34, START_USER_SELECT: 35, START_USER: 36, START_USER_DEPT_LEADER: 37,
  START_USER_MULTI_LEVEL_DEPT_LEADER: 38, USER_GROUP: 40, FORM_USER: 50, FORM_DEPT_LEADER: 51, EXPRESSION: 60,
} as const;

/** The administrator stands in for strategies the room cannot resolve. */
export const SAMPLE_APPROVER_ID = 1;

export interface CandidateContext {
  startUserId: number;
  variables: Record<string, unknown>;
  startUserSelectAssignees: Record<string, number[]>;
  nextAssignees: Record<string, number[]>;
}

const idList = (text: string | undefined) => (text ?? '').split('|')[0]!.split(',').map((s) => s.trim()).filter(Boolean).map(Number).filter(Number.isInteger);

function deptLeader(store: BpmStore, deptId: unknown): number[] {
  const dept = store.state.console.mustTable('/system/dept').find((d) => d.id === Number(deptId));
  return dept?.leaderUserId ? [Number(dept.leaderUserId)] : [];
}

function userDept(store: BpmStore, userId: number): unknown {
  return store.state.console.mustTable('/system/user').find((u) => u.id === userId)?.deptId;
}

function formUsers(value: unknown): number[] {
  const values = Array.isArray(value) ? value : value === undefined || value === null || value === '' ? [] : [value];
  return values.map(Number).filter(Number.isInteger);
}

/** The node's candidates, in order, without repeats, only users that exist and are enabled. */
export function candidatesOf(store: BpmStore, node: FlowNode, ctx: CandidateContext): number[] {
  const param = node.candidateParam;
  let ids: number[];
  switch (node.candidateStrategy) {
    case STRATEGY.USER: ids = idList(param); break;
    case STRATEGY.START_USER_SELECT: ids = ctx.startUserSelectAssignees[node.id] ?? []; break;
    case STRATEGY.APPROVE_USER_SELECT: ids = ctx.nextAssignees[node.id] ?? []; break;
    case STRATEGY.START_USER: ids = [ctx.startUserId]; break;
    case STRATEGY.DEPT_MEMBER: {
      const depts = new Set(idList(param));
      ids = store.usersWhere((u) => depts.has(Number(u.deptId)));
      break;
    }
    case STRATEGY.DEPT_LEADER:
    case STRATEGY.MULTI_LEVEL_DEPT_LEADER: ids = idList(param).flatMap((d) => deptLeader(store, d)); break;
    case STRATEGY.START_USER_DEPT_LEADER:
    case STRATEGY.START_USER_MULTI_LEVEL_DEPT_LEADER: ids = deptLeader(store, userDept(store, ctx.startUserId)); break;
    case STRATEGY.POST: {
      const posts = new Set(idList(param));
      ids = store.usersWhere((u) => Array.isArray(u.postIds) && u.postIds.some((p) => posts.has(Number(p))));
      break;
    }
    case STRATEGY.USER_GROUP: {
      const groups = new Set(idList(param));
      ids = store.state.console.mustTable('/bpm/user-group').all()
        .filter((g) => groups.has(g.id) && String(g.status ?? 0) === '0')
        .flatMap((g) => (Array.isArray(g.userIds) ? g.userIds.map(Number) : []));
      break;
    }
    case STRATEGY.FORM_USER: ids = formUsers(ctx.variables[param ?? '']); break;
    case STRATEGY.FORM_DEPT_LEADER: ids = formUsers(ctx.variables[(param ?? '').split('|')[0]!]).flatMap((d) => deptLeader(store, d)); break;
    default: ids = [SAMPLE_APPROVER_ID];
  }
  const enabled = new Set(store.usersWhere(() => true));
  return [...new Set(ids)].filter((id) => enabled.has(id));
}

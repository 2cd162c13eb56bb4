import type { ServerState } from '../../../server/state.js';
import { AREA_TREE, type AreaNode } from '../systemMessages/areas.js';

/** The CRM's sample owners: accounts and staff of the user table (admin, 陈老师, 李伟, 赵敏, 孙浩, 王芳, 刘洋). */
export const OWNERS = { admin: 1, teacher: 2, liwei: 4, zhaomin: 5, sunhao: 6, wangfang: 12, liuyang: 13 } as const;

/** A user's nickname and department name, read from the system tables. */
export function personOf(state: ServerState, userId: unknown): { nickname: string; deptName: string } {
  const user = state.console.table('/system/user')?.find((u) => u.id === Number(userId));
  const dept = user ? state.console.table('/system/dept')?.find((d) => d.id === Number(user.deptId)) : undefined;
  return { nickname: String(user?.nickname ?? ''), deptName: String(dept?.name ?? '') };
}

/** The names of a user's posts, read from the system tables. */
export function postNamesOf(state: ServerState, userId: unknown): string[] {
  const user = state.console.table('/system/user')?.find((u) => u.id === Number(userId));
  const postIds = Array.isArray(user?.postIds) ? (user.postIds as unknown[]).map(Number) : [];
  return (state.console.table('/system/post')?.all() ?? []).filter((post) => postIds.includes(post.id)).map((post) => String(post.name));
}

/** A record with the names of its owner and creator; a record never updated was last changed when made. */
export function withPeople(state: ServerState, row: Record<string, unknown>): Record<string, unknown> {
  const owner = personOf(state, row.ownerUserId);
  return {
    ...row, ownerUserName: owner.nickname, ownerUserDeptName: owner.deptName, creatorName: personOf(state, row.creator).nickname,
    updateTime: row.updateTime ?? row.createTime,
  };
}

/** The names from the province down to the area, e.g. "浙江省 杭州市 西湖区" (the country left out). */
export function areaNameOf(areaId: unknown, nodes: readonly AreaNode[] = AREA_TREE, path: string[] = []): string {
  for (const node of nodes) {
    const here = node.id === 1 ? path : [...path, node.name];
    if (node.id === Number(areaId)) return here.join(' ');
    const below = areaNameOf(areaId, node.children ?? [], here);
    if (below) return below;
  }
  return '';
}

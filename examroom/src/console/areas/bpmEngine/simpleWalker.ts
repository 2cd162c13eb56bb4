// Walks a SIMPLE node tree for given form values: a condition branch takes its first branch whose
// condition holds (else its default one), an inclusive branch every such branch, a parallel one
// all of them; branches taken are walked one after the other.
import { conditionHolds, type ConditionSetting, type Variables } from './conditions.js';
import { NODE, PathError, type FlowNode } from './path.js';

interface SimpleNode {
  id: string;
  name?: string;
  type: number;
  childNode?: SimpleNode | null;
  conditionNodes?: SimpleNode[];
  conditionSetting?: ConditionSetting & { defaultFlow?: boolean };
  [setting: string]: unknown;
}

const STOPS = new Set<number>([NODE.END, NODE.START, NODE.USER_TASK, NODE.COPY, NODE.TRANSACTOR]);
const CONDITION_BRANCH = 51;
const PARALLEL_BRANCH = 52;
const INCLUSIVE_BRANCH = 53;

const NODE_SETTINGS = [
  'candidateStrategy', 'candidateParam', 'approveType', 'approveMethod', 'approveRatio', 'rejectHandler', 'assignEmptyHandler',
  'fieldsPermission', 'buttonsSetting', 'signEnable', 'reasonRequire',
] as const;

function flowNode(node: SimpleNode, viaNodes: string[], viaFlows: string[]): FlowNode {
  const settings = Object.fromEntries(NODE_SETTINGS.filter((k) => node[k] !== undefined && node[k] !== null).map((k) => [k, node[k]]));
  if (typeof settings.candidateStrategy === 'string') settings.candidateStrategy = Number(settings.candidateStrategy);
  return { id: node.id, name: node.name ?? '', nodeType: node.type, ...settings, viaNodes, viaFlows } as FlowNode;
}

function takenBranches(node: SimpleNode, variables: Variables, startUserId: number): SimpleNode[] {
  const branches = node.conditionNodes ?? [];
  if (node.type === PARALLEL_BRANCH) return branches;
  const fallback = branches.filter((b) => b.conditionSetting?.defaultFlow);
  const holding = branches.filter((b) => !b.conditionSetting?.defaultFlow && conditionHolds(b.conditionSetting, variables, startUserId));
  const taken = node.type === INCLUSIVE_BRANCH ? holding : holding.slice(0, 1);
  if (taken.length > 0) return taken;
  if (fallback.length > 0) return fallback.slice(0, 1);
  throw new PathError(`分支「${node.name ?? node.id}」没有满足条件的分支，也没有默认分支`);
}

export function walkSimple(root: unknown, variables: Variables, startUserId: number): FlowNode[] {
  const out: FlowNode[] = [];
  let viaNodes: string[] = [];
  let viaFlows: string[] = [];
  let steps = 0;
  const visit = (node: SimpleNode | null | undefined): void => {
    for (let at = node; at; at = at.childNode) {
      if (++steps > 1000) throw new PathError('流程节点过多或存在循环');
      if (STOPS.has(at.type)) {
        out.push(flowNode(at, viaNodes, viaFlows));
        viaNodes = [];
        viaFlows = [];
      } else if (at.type === CONDITION_BRANCH || at.type === PARALLEL_BRANCH || at.type === INCLUSIVE_BRANCH) {
        viaNodes.push(at.id);
        for (const branch of takenBranches(at, variables, startUserId)) {
          viaFlows.push(branch.id);
          visit(branch.childNode);
        }
      } else {
        // Routers, delays, triggers and child processes pass straight through here.
        viaNodes.push(at.id);
      }
    }
  };
  const start = root as SimpleNode | undefined;
  if (!start || typeof start !== 'object' || start.type !== NODE.START) throw new PathError('流程模型的第一个节点应为发起人节点');
  visit(start);
  if (out[out.length - 1]?.nodeType !== NODE.END) {
    out.push({ id: 'EndEvent', name: '结束', nodeType: NODE.END, viaNodes, viaFlows });
  }
  return out;
}

/** Every stopping node of a tree, whatever the branches (for a node's settings off the current path). */
export function simpleNodes(root: unknown): FlowNode[] {
  const out: FlowNode[] = [];
  const visit = (node: SimpleNode | null | undefined, depth: number): void => {
    if (depth > 200) throw new PathError('流程节点嵌套过深');
    for (let at = node; at; at = at.childNode) {
      if (STOPS.has(at.type)) out.push(flowNode(at, [], []));
      for (const branch of at.conditionNodes ?? []) visit(branch.childNode, depth + 1);
    }
  };
  visit(root as SimpleNode, 0);
  return out;
}

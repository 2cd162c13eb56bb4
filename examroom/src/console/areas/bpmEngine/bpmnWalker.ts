// Walks a BPMN document's process along its sequence flows for given form values: user tasks
// (with the console's extension settings) are the approval nodes; an exclusive gateway takes the
// first flow whose `${field op literal}` condition holds (else its default flow), an inclusive
// gateway every such flow, a parallel gateway all of them, walked one after the other up to
// their join.
import { expressionHolds, type Variables } from './conditions.js';
import { NODE, PathError, type ButtonSetting, type FieldPermission, type FlowNode } from './path.js';
import { childrenNamed, firstNamed, parseXml, type XmlElement } from './xml.js';

const GATEWAYS = new Set(['exclusiveGateway', 'parallelGateway', 'inclusiveGateway', 'eventBasedGateway', 'complexGateway']);
const JOINING = new Set(['parallelGateway', 'inclusiveGateway']);

interface Flow {
  id: string;
  source: string;
  target: string;
  condition?: string;
}

/** The process element of a BPMN text; refused with a message when there is none. */
export function bpmnProcess(xml: string): XmlElement {
  let root: XmlElement;
  try {
    root = parseXml(xml);
  } catch (error) {
    throw new PathError(`BPMN 文档无法解析：${(error as Error).message}`);
  }
  const process = firstNamed(root, 'process');
  if (!process) throw new PathError('BPMN 文档中没有流程（process）');
  return process;
}

const extensionValue = (ext: XmlElement | undefined, name: string) => {
  const element = ext ? firstNamed(ext, name) : undefined;
  return element ? element.text.trim() : undefined;
};
const numberOf = (text: string | undefined) => (text === undefined || text === '' || Number.isNaN(Number(text)) ? undefined : Number(text));
const booleanOf = (text: string | undefined) => (text === undefined ? undefined : text === 'true');

/** The approval method a task's loop states when it carries no method element of its own. */
function methodOfLoop(loop: XmlElement | undefined): number {
  if (!loop) return 1;
  if (loop.attrs.isSequential === 'true') return 4;
  const condition = firstNamed(loop, 'completionCondition')?.text ?? '';
  return /nrOfCompletedInstances\s*>\s*0\s*\}/.test(condition) ? 3 : 2;
}

function userTaskNode(task: XmlElement, viaNodes: string[], viaFlows: string[]): FlowNode {
  const ext = firstNamed(task, 'extensionElements');
  const loop = firstNamed(task, 'multiInstanceLoopCharacteristics');
  const ratio = /nrOfInstances\s*>=\s*(\d+(?:\.\d+)?)\s*\}/.exec(loop ? (firstNamed(loop, 'completionCondition')?.text ?? '') : '');
  const buttons: ButtonSetting[] = ext
    ? childrenNamed(ext, 'buttonsSetting').map((b) => ({ id: Number(b.attrs.id), displayName: b.attrs.displayName ?? '', enable: b.attrs.enable !== 'false' }))
    : [];
  const fields: FieldPermission[] = ext
    ? childrenNamed(ext, 'fieldsPermission').map((f) => ({ field: f.attrs.field ?? '', title: f.attrs.title, permission: f.attrs.permission ?? '1' }))
    : [];
  const rejectType = numberOf(extensionValue(ext, 'rejectHandlerType'));
  const emptyType = numberOf(extensionValue(ext, 'assignEmptyHandlerType'));
  const emptyUsers = extensionValue(ext, 'assignEmptyUserIds');
  return {
    id: task.attrs.id ?? '',
    name: task.attrs.name ?? '',
    nodeType: NODE.USER_TASK,
    candidateStrategy: numberOf(extensionValue(ext, 'candidateStrategy') ?? task.attrs.candidateStrategy),
    candidateParam: extensionValue(ext, 'candidateParam') ?? task.attrs.candidateParam,
    approveType: numberOf(extensionValue(ext, 'approveType')),
    approveMethod: numberOf(extensionValue(ext, 'approveMethod')) ?? methodOfLoop(loop),
    approveRatio: ratio ? Math.round(Number(ratio[1]) * 100) : undefined,
    rejectHandler: rejectType === undefined ? undefined : { type: rejectType, returnNodeId: extensionValue(ext, 'rejectReturnTaskId') || undefined },
    assignEmptyHandler: emptyType === undefined ? undefined
      : { type: emptyType, userIds: emptyUsers ? emptyUsers.split(',').filter(Boolean).map(Number) : [] },
    fieldsPermission: fields,
    buttonsSetting: buttons.length > 0 ? buttons : undefined,
    signEnable: booleanOf(extensionValue(ext, 'signEnable')),
    reasonRequire: booleanOf(extensionValue(ext, 'reasonRequire')),
    viaNodes,
    viaFlows,
  };
}

export function walkBpmn(xml: string, variables: Variables, startUserId: number): FlowNode[] {
  const process = bpmnProcess(xml);
  const byId = new Map(process.children.filter((c) => c.attrs.id).map((c) => [c.attrs.id!, c]));
  const flows: Flow[] = childrenNamed(process, 'sequenceFlow').map((f) => ({
    id: f.attrs.id ?? '', source: f.attrs.sourceRef ?? '', target: f.attrs.targetRef ?? '',
    condition: firstNamed(f, 'conditionExpression')?.text.trim() || undefined,
  }));
  const outgoing = (id: string) => flows.filter((f) => f.source === id);
  const incoming = (id: string) => flows.filter((f) => f.target === id).length;
  const start = childrenNamed(process, 'startEvent')[0];
  if (!start?.attrs.id) throw new PathError('BPMN 流程没有开始事件');

  const out: FlowNode[] = [];
  let viaNodes: string[] = [];
  let viaFlows: string[] = [];
  let steps = 0;

  const choose = (gateway: XmlElement, outs: Flow[]): Flow[] => {
    if (gateway.name === 'parallelGateway' || outs.length <= 1) return outs;
    const fallback = outs.filter((f) => f.id === gateway.attrs.default);
    const holding = outs.filter((f) => f.id !== gateway.attrs.default && (f.condition === undefined || expressionHolds(f.condition, variables, startUserId)));
    const taken = gateway.name === 'inclusiveGateway' ? holding : holding.slice(0, 1);
    if (taken.length > 0) return taken;
    if (fallback.length > 0) return fallback;
    throw new PathError(`网关「${gateway.attrs.name ?? gateway.attrs.id ?? ''}」没有满足条件的出口，也没有默认出口`);
  };

  /** Walks from `id`; inside a branch it stops at a joining gateway and answers its id. */
  const walkFrom = (first: string, insideBranch: boolean): string | undefined => {
    let id: string | undefined = first;
    let passJoin = false;
    while (id) {
      if (++steps > 1000) throw new PathError('流程节点过多或存在循环');
      const element = byId.get(id);
      if (!element) throw new PathError(`顺序流指向不存在的节点：${id}`);
      const outs = outgoing(id);
      if (GATEWAYS.has(element.name)) {
        if (insideBranch && !passJoin && JOINING.has(element.name) && incoming(id) > 1) return id;
        passJoin = false;
        viaNodes.push(id);
        const taken = choose(element, outs);
        if (taken.length === 1) {
          viaFlows.push(taken[0]!.id);
          id = taken[0]!.target;
          continue;
        }
        let join: string | undefined;
        for (const flow of taken) {
          viaFlows.push(flow.id);
          join = walkFrom(flow.target, true) ?? join;
        }
        if (!join) return undefined;
        id = join;
        passJoin = true;
        continue;
      }
      if (element.name === 'startEvent' || element.name === 'userTask' || element.name === 'endEvent') {
        const node: FlowNode = element.name === 'userTask'
          ? userTaskNode(element, viaNodes, viaFlows)
          : { id, name: element.attrs.name ?? (element.name === 'endEvent' ? '结束' : '发起人'), nodeType: element.name === 'endEvent' ? NODE.END : NODE.START, viaNodes, viaFlows };
        out.push(node);
        viaNodes = [];
        viaFlows = [];
        if (element.name === 'endEvent') return undefined;
      } else {
        viaNodes.push(id);
      }
      if (outs.length === 0) throw new PathError(`节点「${element.attrs.name ?? id}」没有出口`);
      viaFlows.push(outs[0]!.id);
      id = outs[0]!.target;
    }
    return undefined;
  };
  walkFrom(start.attrs.id, false);
  // Parallel branches may each end in their own end event: the path ends once, after everything else.
  const ends = out.filter((n) => n.nodeType === NODE.END);
  if (ends.length === 0) throw new PathError('BPMN 流程没有到达结束事件');
  return [...out.filter((n) => n.nodeType !== NODE.END), ends[ends.length - 1]!];
}

/** Every start event, user task and end event of the process (for a node's settings off the current path). */
export function bpmnNodes(xml: string): FlowNode[] {
  return bpmnProcess(xml).children.flatMap((element): FlowNode[] => {
    const id = element.attrs.id ?? '';
    if (element.name === 'userTask') return [userTaskNode(element, [], [])];
    if (element.name === 'startEvent') return [{ id, name: element.attrs.name ?? '发起人', nodeType: NODE.START, viaNodes: [], viaFlows: [] }];
    if (element.name === 'endEvent') return [{ id, name: element.attrs.name ?? '结束', nodeType: NODE.END, viaNodes: [], viaFlows: [] }];
    return [];
  });
}

// The approval path of a process for given form values: the nodes an instance stops at (start,
// approvals, transactors, copies, end) in order, each with the gateways and branches passed on
// the way to it. Both designs (SIMPLE node tree, BPMN document) come out in this one shape.

/** `NodeType` values the engine stops at. */
export const NODE = { END: 1, START: 10, USER_TASK: 11, COPY: 12, TRANSACTOR: 13 } as const;

export interface ButtonSetting {
  id: number;
  displayName: string;
  enable: boolean;
}

export interface FieldPermission {
  field: string;
  title?: string;
  /** "1" read, "2" write, "3" hidden. */
  permission: string;
}

export interface FlowNode {
  id: string;
  name: string;
  nodeType: number;
  candidateStrategy?: number;
  candidateParam?: string;
  /** 1 by hand, 2 approve automatically, 3 reject automatically. */
  approveType?: number;
  approveMethod?: number;
  approveRatio?: number;
  rejectHandler?: { type: number; returnNodeId?: string };
  assignEmptyHandler?: { type: number; userIds?: number[] };
  fieldsPermission?: FieldPermission[];
  buttonsSetting?: ButtonSetting[];
  signEnable?: boolean;
  reasonRequire?: boolean;
  /** Gateways and pass-through nodes (delays, triggers, …) passed on the way to this node. */
  viaNodes: string[];
  /** Branches and sequence flows taken on the way to this node. */
  viaFlows: string[];
}

/** A walk that loops or ends nowhere is refused with this text and the process's own words. */
export class PathError extends Error {}

/** Node types (by `nodeType`) that hold tasks. */
export const isTaskNode = (node: Pick<FlowNode, 'nodeType'>) => node.nodeType === NODE.USER_TASK || node.nodeType === NODE.TRANSACTOR;

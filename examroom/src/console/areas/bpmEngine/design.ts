// A definition's design read as an approval path, whichever designer made it.
import { refuse } from '../../../server/envelope.js';
import { CONSOLE_CODES } from '../../codes.js';
import { bpmnNodes, walkBpmn } from './bpmnWalker.js';
import type { Variables } from './conditions.js';
import { PathError, type FlowNode } from './path.js';
import { simpleNodes, walkSimple } from './simpleWalker.js';

export const MODEL_TYPE = { BPMN: 10, SIMPLE: 20 } as const;

export interface Design {
  modelType: number;
  bpmnXml: string | null;
  simpleModel: unknown;
}

function refused<T>(work: () => T): T {
  try {
    return work();
  } catch (error) {
    if (error instanceof PathError) refuse(CONSOLE_CODES.invalid, error.message);
    throw error;
  }
}

/** The nodes an instance with these values passes, start to end; a design that cannot be walked is refused. */
export function pathOf(design: Design, variables: Variables, startUserId: number): FlowNode[] {
  return refused(() => design.modelType === MODEL_TYPE.SIMPLE
    ? walkSimple(design.simpleModel, variables, startUserId)
    : walkBpmn(design.bpmnXml ?? '', variables, startUserId));
}

/** Every node of the design that can hold tasks or stops the walk. */
export function nodesOf(design: Design): FlowNode[] {
  return refused(() => design.modelType === MODEL_TYPE.SIMPLE ? simpleNodes(design.simpleModel) : bpmnNodes(design.bpmnXml ?? ''));
}

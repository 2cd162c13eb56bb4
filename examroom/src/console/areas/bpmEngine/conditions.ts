// Branch conditions compared as data: a rule group's rules and a `${field op literal}` text are
// read into field, operator and value and compared; no condition text is ever run as code.

export type Variables = Record<string, unknown>;

export interface ConditionRule {
  opCode: string;
  leftSide: string;
  rightSide: string;
}

export interface ConditionGroups {
  and: boolean;
  conditions: Array<{ and: boolean; rules: ConditionRule[] }>;
}

/** The setting a branch carries: 1 an expression text, 2 rule groups. */
export interface ConditionSetting {
  conditionType?: number;
  conditionExpression?: string;
  conditionGroups?: ConditionGroups;
}

export const OPERATORS = ['==', '!=', '>=', '<=', '>', '<'] as const;
type Operator = (typeof OPERATORS)[number];

/** The starter's id stands in rules as this field name. */
export const START_USER_FIELD = 'PROCESS_START_USER_ID';

const NUMBER = /^-?\d+(\.\d+)?$/;

/** `left op right`: numbers when both sides read as numbers, else texts (only == and != for texts). */
export function compare(left: unknown, op: string, right: unknown): boolean {
  if (left === undefined || left === null) left = '';
  const l = String(left as string | number | boolean);
  const r = String(right as string | number | boolean);
  const numeric = NUMBER.test(l.trim()) && NUMBER.test(r.trim());
  const a = numeric ? Number(l) : l;
  const b = numeric ? Number(r) : r;
  switch (op as Operator) {
    case '==': return a === b;
    case '!=': return a !== b;
    case '>': return numeric && a > b;
    case '>=': return numeric && a >= b;
    case '<': return numeric && a < b;
    case '<=': return numeric && a <= b;
    default: return false;
  }
}

function fieldValue(field: string, variables: Variables, startUserId: number): unknown {
  return field === START_USER_FIELD ? startUserId : variables[field];
}

export function ruleHolds(rule: ConditionRule, variables: Variables, startUserId: number): boolean {
  if (!rule.leftSide || rule.rightSide === undefined || rule.rightSide === null || rule.rightSide === '') return false;
  return compare(fieldValue(rule.leftSide, variables, startUserId), rule.opCode, rule.rightSide);
}

export function groupsHold(groups: ConditionGroups | undefined, variables: Variables, startUserId: number): boolean {
  const conditions = groups?.conditions ?? [];
  if (conditions.length === 0) return false;
  const results = conditions.map((c) => {
    const rules = c.rules ?? [];
    if (rules.length === 0) return false;
    const each = rules.map((rule) => ruleHolds(rule, variables, startUserId));
    return c.and ? each.every(Boolean) : each.some(Boolean);
  });
  return groups!.and ? results.every(Boolean) : results.some(Boolean);
}

export interface ParsedExpression {
  field: string;
  op: Operator;
  value: string | number | boolean | null;
}

/**
 * Reads `${field op literal}`: a field name, one operator and a number, a quoted text, true,
 * false or null. Anything else (calls, arithmetic, several comparisons) is not understood: undefined.
 */
export function parseExpression(text: string): ParsedExpression | undefined {
  const outer = /^\s*\$\{\s*([A-Za-z_][\w]*)\s*(==|!=|>=|<=|>|<)\s*([\s\S]*?)\s*\}\s*$/.exec(text);
  if (!outer) return undefined;
  const [, field, op, literal] = outer as unknown as [string, string, Operator, string];
  const value = parseLiteral(literal);
  return value === undefined ? undefined : { field, op, value: value.value };
}

function parseLiteral(text: string): { value: string | number | boolean | null } | undefined {
  if (NUMBER.test(text)) return { value: Number(text) };
  if (text === 'true' || text === 'false') return { value: text === 'true' };
  if (text === 'null') return { value: null };
  const quoted = /^(['"])([\s\S]*)\1$/.exec(text);
  if (quoted && !quoted[2]!.includes(quoted[1]!)) return { value: quoted[2]! };
  return undefined;
}

/** Whether an expression text holds; a text that is not a single comparison holds for nothing. */
export function expressionHolds(text: string | undefined, variables: Variables, startUserId: number): boolean {
  const parsed = text ? parseExpression(text) : undefined;
  if (!parsed) return false;
  const left = fieldValue(parsed.field, variables, startUserId);
  if (parsed.value === null) return parsed.op === '==' ? left == null : parsed.op === '!=' ? left != null : false;
  if (typeof parsed.value === 'boolean') {
    const same = left === parsed.value || String(left) === String(parsed.value);
    return parsed.op === '==' ? same : parsed.op === '!=' ? !same : false;
  }
  return compare(left, parsed.op, parsed.value);
}

/** A branch condition of either kind. */
export function conditionHolds(setting: ConditionSetting | undefined, variables: Variables, startUserId: number): boolean {
  if (!setting) return false;
  if (setting.conditionType === 1) return expressionHolds(setting.conditionExpression, variables, startUserId);
  if (setting.conditionType === 2) return groupsHold(setting.conditionGroups, variables, startUserId);
  return false;
}

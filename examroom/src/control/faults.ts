/** Scripted misbehaviour of a double, matched by method and path before the request is routed. */
export type FaultAction =
  /** Answer with this HTTP status (and body, else the double's own error reply). */
  | { kind: 'status'; status: number; body?: unknown }
  /** Answer HTTP 200 with an error envelope of this code (exam server); other doubles send {data: msg}. */
  | { kind: 'envelope'; code: number; msg?: string }
  /** Wait, then handle the request normally. */
  | { kind: 'delay'; ms: number }
  /** Never answer; the connection stays open until the double stops. */
  | { kind: 'hang' }
  /** Drop the connection without an answer. */
  | { kind: 'reset' };

export interface FaultRule {
  /** Exact path such as "/admin-api/tool/startExam"; "*" matches every path. */
  path: string;
  method?: string;
  action: FaultAction;
  /** How many requests the rule applies to; absent: until cleared. */
  times?: number;
}

export class FaultError extends Error {}

export class FaultBook {
  private rules: Array<FaultRule & { id: number }> = [];
  private nextId = 1;

  add(rule: FaultRule): number {
    validateRule(rule);
    const id = this.nextId++;
    this.rules.push({ ...rule, id });
    return id;
  }

  remove(id: number): void {
    this.rules = this.rules.filter((r) => r.id !== id);
  }

  clear(): void {
    this.rules = [];
  }

  list(): FaultRule[] {
    return this.rules.map(({ id: _id, ...rule }) => rule);
  }

  /** The action for this request, using up one of the rule's times. */
  take(method: string, path: string): FaultAction | undefined {
    const rule = this.rules.find(
      (r) => (r.path === '*' || r.path === path) && (!r.method || r.method.toUpperCase() === method),
    );
    if (!rule) return undefined;
    if (rule.times !== undefined) {
      rule.times -= 1;
      if (rule.times <= 0) this.remove(rule.id);
    }
    return rule.action;
  }
}

function validateRule(rule: FaultRule): void {
  if (typeof rule?.path !== 'string' || rule.path === '') throw new FaultError('fault rule needs a path');
  const a = rule.action;
  if (!a || typeof a !== 'object') throw new FaultError('fault rule needs an action');
  switch (a.kind) {
    case 'status':
      if (!Number.isInteger(a.status) || a.status < 100 || a.status > 599) {
        throw new FaultError(`invalid HTTP status: ${String(a.status)}`);
      }
      break;
    case 'envelope':
      if (!Number.isInteger(a.code)) throw new FaultError(`invalid envelope code: ${String(a.code)}`);
      break;
    case 'delay':
      if (!(a.ms >= 0 && a.ms <= 600_000)) throw new FaultError(`invalid delay: ${String(a.ms)} ms`);
      break;
    case 'hang':
    case 'reset':
      break;
    default:
      throw new FaultError(`unknown fault kind: ${String((a as { kind?: unknown }).kind)}`);
  }
  if (rule.times !== undefined && !(Number.isInteger(rule.times) && rule.times > 0)) {
    throw new FaultError(`times must be a positive integer: ${String(rule.times)}`);
  }
}

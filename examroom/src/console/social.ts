import { randomBytes } from 'node:crypto';
import { refuse } from '../server/envelope.js';
import { CONSOLE_CODES } from './codes.js';

/** Social platforms the console can sign in with (their type codes). */
export const SOCIAL_PLATFORMS: Readonly<Record<number, { title: string; source: string }>> = {
  20: { title: '钉钉', source: 'dingtalk' },
  30: { title: '企业微信', source: 'wechat_enterprise' },
};

/** The type code of a known platform; anything else fails the request. */
export function socialType(value: unknown): number {
  const type = Number(value);
  if (!SOCIAL_PLATFORMS[type]) refuse(CONSOLE_CODES.invalid, `未知的社交平台：${String(value)}`);
  return type;
}

/** Path of the stand-in for the platforms' authorisation pages. */
export const SOCIAL_AUTHORIZE_PATH = '/social/authorize';

interface IssuedCode {
  type: number;
  state: string;
  openid: string;
  used: boolean;
}

/**
 * The social platforms' side: authorisation codes the stand-in page issued, and which console user
 * each platform account (type + openid) is bound to.
 */
export class SocialBook {
  private readonly codes = new Map<string, IssuedCode>();
  private readonly bindings = new Map<string, number>();
  /** The person signed in at each platform: the openid its codes stand for. */
  readonly platformUser = new Map<number, string>();

  openidOf(type: number): string {
    return this.platformUser.get(type) ?? `${SOCIAL_PLATFORMS[type]?.source ?? type}-user-0001`;
  }

  /** A code for the platform's current person, as its page would hand back. */
  issue(type: number, state: string): string {
    const code = randomBytes(12).toString('hex');
    this.codes.set(code, { type, state, openid: this.openidOf(type), used: false });
    return code;
  }

  /** The platform account a code stands for, when the code is unused and matches type and state. */
  peek(type: number, code: unknown, state: unknown): string | undefined {
    const issued = typeof code === 'string' ? this.codes.get(code) : undefined;
    if (!issued || issued.used || issued.type !== type || issued.state !== String(state ?? '')) return undefined;
    return issued.openid;
  }

  /** Like `peek`, and the code cannot be used again. */
  use(type: number, code: unknown, state: unknown): string | undefined {
    const openid = this.peek(type, code, state);
    if (openid !== undefined) this.codes.get(code as string)!.used = true;
    return openid;
  }

  userOf(type: number, openid: string): number | undefined {
    return this.bindings.get(`${type}:${openid}`);
  }

  /** Binds the platform account to the user (a platform account belongs to one user at a time). */
  bind(type: number, openid: string, userId: number): void {
    for (const [key, id] of this.bindings) if (id === userId && key.startsWith(`${type}:`)) this.bindings.delete(key);
    this.bindings.set(`${type}:${openid}`, userId);
  }

  unbind(type: number, openid: string, userId: number): boolean {
    const key = `${type}:${openid}`;
    if (this.bindings.get(key) !== userId) return false;
    this.bindings.delete(key);
    return true;
  }

  bindingsOf(userId: number): Array<{ type: number; openid: string }> {
    return [...this.bindings].filter(([, id]) => id === userId).map(([key]) => {
      const cut = key.indexOf(':');
      return { type: Number(key.slice(0, cut)), openid: key.slice(cut + 1) };
    });
  }
}

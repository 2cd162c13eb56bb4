import { randomInt } from 'node:crypto';

/** Purposes of an SMS code, as the sign-in forms send them. */
export const SMS_SCENES = { login: 21, resetPassword: 23 } as const;

export const SMS_CODE_TTL_MS = 10 * 60 * 1000;

export interface SentSms {
  mobile: string;
  scene: number;
  code: string;
  time: string;
}

/** The room's SMS gateway: codes it "sent" (the outbox stands for the phone) and their checks. */
export class SmsBook {
  readonly outbox: SentSms[] = [];
  private readonly live = new Map<string, { code: string; expiresAt: number }>();
  private readonly listeners: Array<(sms: SentSms) => void> = [];

  constructor(private readonly now: () => number = Date.now) {}

  send(mobile: string, scene: number): SentSms {
    const code = String(randomInt(0, 10_000)).padStart(4, '0');
    this.live.set(`${scene}:${mobile}`, { code, expiresAt: this.now() + SMS_CODE_TTL_MS });
    const sms = { mobile, scene, code, time: new Date(this.now()).toISOString() };
    this.outbox.push(sms);
    for (const listener of this.listeners) listener(sms);
    return sms;
  }

  /** True when `code` is the live code of the mobile and scene; a matching code is used up. */
  use(mobile: string, scene: number, code: unknown): boolean {
    const key = `${scene}:${mobile}`;
    const live = this.live.get(key);
    if (!live || live.expiresAt <= this.now() || String(code ?? '') !== live.code) return false;
    this.live.delete(key);
    return true;
  }

  onSend(listener: (sms: SentSms) => void): void {
    this.listeners.push(listener);
  }
}

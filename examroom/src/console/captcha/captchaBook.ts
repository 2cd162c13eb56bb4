import { randomBytes, randomInt } from 'node:crypto';
import type { ConsoleSettings } from '../settings.js';
import { aesDecrypt } from './aes.js';
import { puzzlePicture, WORD_SIZE, wordPicture, type WordSpot } from './pictures.js';

export type CaptchaType = 'blockPuzzle' | 'clickWord';

/** The captcha endpoints' own reply shape (not the server envelope). */
export interface CaptchaReply {
  repCode: string;
  repMsg: string | null;
  repData: Record<string, unknown> | null;
  success: boolean;
}

export const CAPTCHA_CODES = {
  ok: '0000',
  expired: '6110',
  wrong: '6111',
  badRequest: '6112',
} as const;

export const CAPTCHA_TEXTS = {
  expired: '验证码已失效，请重新获取',
  wrong: '验证失败',
  badType: '验证码类型无效',
  noToken: '缺少验证码令牌 token',
  noAnswer: '缺少验证答案 pointJson',
  proofMissing: '请先完成安全验证',
  proofWrong: '验证码不正确，请重新验证',
} as const;

/** How long a captcha may be answered, and a passed one be used by the sign-in. */
export const CAPTCHA_TTL_MS = 2 * 60 * 1000;

interface Issued {
  type: CaptchaType;
  expiresAt: number;
  /** Left edge of the gap (block puzzle). */
  gapX?: number;
  /** Words to click, in order (click word). */
  words?: WordSpot[];
  passed: boolean;
}

const reply = (repCode: string, repMsg: string | null, repData: Record<string, unknown> | null = null): CaptchaReply => ({
  repCode,
  repMsg,
  repData,
  success: repCode === CAPTCHA_CODES.ok,
});

const secureRandom = () => randomInt(0, 2 ** 32) / 2 ** 32;

/**
 * Issued captchas by token. A wrong answer or an expired token ends the captcha (the client fetches
 * a new one); a passed captcha proves one sign-in.
 */
export class CaptchaBook {
  private readonly issued = new Map<string, Issued>();

  constructor(
    private readonly settings: () => ConsoleSettings,
    private readonly random: () => number = secureRandom,
    private readonly now: () => number = Date.now,
  ) {}

  issue(captchaType: unknown): CaptchaReply {
    this.forgetExpired();
    const token = randomBytes(16).toString('hex');
    const secretKey = this.settings().captchaSecretKey;
    const expiresAt = this.now() + CAPTCHA_TTL_MS;
    if (captchaType === 'blockPuzzle') {
      const picture = puzzlePicture(this.random);
      this.issued.set(token, { type: captchaType, expiresAt, gapX: picture.x, passed: false });
      return reply(CAPTCHA_CODES.ok, null, {
        originalImageBase64: picture.background.toString('base64'),
        jigsawImageBase64: picture.piece.toString('base64'),
        token,
        secretKey,
        result: false,
      });
    }
    if (captchaType === 'clickWord') {
      const picture = wordPicture(this.random);
      this.issued.set(token, { type: captchaType, expiresAt, words: picture.targets, passed: false });
      return reply(CAPTCHA_CODES.ok, null, {
        originalImageBase64: picture.picture.toString('base64'),
        wordList: picture.targets.map((t) => t.word),
        token,
        secretKey,
        result: false,
      });
    }
    return reply(CAPTCHA_CODES.badRequest, `${CAPTCHA_TEXTS.badType}：${String(captchaType)}`);
  }

  /** Checks an answer ({captchaType, pointJson, token}); a wrong one ends the captcha. */
  check(body: { captchaType?: unknown; pointJson?: unknown; token?: unknown }): CaptchaReply {
    if (typeof body.token !== 'string' || body.token === '') return reply(CAPTCHA_CODES.badRequest, CAPTCHA_TEXTS.noToken);
    if (typeof body.pointJson !== 'string' || body.pointJson === '') return reply(CAPTCHA_CODES.badRequest, CAPTCHA_TEXTS.noAnswer);
    const issued = this.live(body.token);
    if (!issued || issued.passed) return reply(CAPTCHA_CODES.expired, CAPTCHA_TEXTS.expired);
    if (body.captchaType !== issued.type) {
      this.issued.delete(body.token);
      return reply(CAPTCHA_CODES.badRequest, `${CAPTCHA_TEXTS.badType}：${String(body.captchaType)}`);
    }
    const answer = this.readAnswer(body.pointJson);
    if (!this.answers(issued, answer)) {
      this.issued.delete(body.token);
      return reply(CAPTCHA_CODES.wrong, CAPTCHA_TEXTS.wrong);
    }
    issued.passed = true;
    issued.expiresAt = this.now() + CAPTCHA_TTL_MS;
    return reply(CAPTCHA_CODES.ok, null, { captchaType: issued.type, token: body.token, result: true });
  }

  /**
   * Checks the proof a form sends after a passed captcha: AES(token + "---" + answer JSON) (plain
   * without a key). Uses the captcha up; the error text when the proof does not hold.
   */
  verifyProof(captchaVerification: unknown): string | undefined {
    if (typeof captchaVerification !== 'string' || captchaVerification === '') return CAPTCHA_TEXTS.proofMissing;
    const key = this.settings().captchaSecretKey;
    const plain = key ? aesDecrypt(captchaVerification, key) : captchaVerification;
    const cut = plain?.indexOf('---') ?? -1;
    if (!plain || cut < 0) return CAPTCHA_TEXTS.proofWrong;
    const token = plain.slice(0, cut);
    const issued = this.live(token);
    if (!issued) return CAPTCHA_TEXTS.expired;
    this.issued.delete(token);
    if (!issued.passed || !this.answers(issued, parseJson(plain.slice(cut + 3)))) return CAPTCHA_TEXTS.proofWrong;
    return undefined;
  }

  private live(token: string): Issued | undefined {
    const issued = this.issued.get(token);
    if (issued && issued.expiresAt <= this.now()) {
      this.issued.delete(token);
      return undefined;
    }
    return issued;
  }

  private forgetExpired(): void {
    const t = this.now();
    for (const [token, issued] of this.issued) if (issued.expiresAt <= t) this.issued.delete(token);
  }

  private readAnswer(pointJson: string): unknown {
    const key = this.settings().captchaSecretKey;
    const plain = key ? aesDecrypt(pointJson, key) : pointJson;
    return plain === undefined ? undefined : parseJson(plain);
  }

  private answers(issued: Issued, answer: unknown): boolean {
    const tolerance = this.settings().captchaTolerancePx;
    if (issued.type === 'blockPuzzle') {
      const x = (answer as { x?: unknown } | null)?.x;
      return typeof x === 'number' && Math.abs(x - issued.gapX!) <= tolerance;
    }
    const words = issued.words!;
    if (!Array.isArray(answer) || answer.length !== words.length) return false;
    const reach = WORD_SIZE / 2 + tolerance;
    return words.every((word, i) => {
      const point = answer[i] as { x?: unknown; y?: unknown } | null;
      return typeof point?.x === 'number' && typeof point.y === 'number' && Math.abs(point.x - word.x) <= reach && Math.abs(point.y - word.y) <= reach;
    });
  }

  /** Where the answer lies (tests and the control API stand in for the person looking at the picture). */
  solution(token: string): { x: number; y: number } | Array<{ x: number; y: number }> | undefined {
    const issued = this.issued.get(token);
    if (!issued) return undefined;
    return issued.type === 'blockPuzzle' ? { x: issued.gapX!, y: 5 } : issued.words!.map((w) => ({ x: w.x, y: w.y }));
  }
}

function parseJson(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    // Not JSON: the answer is simply wrong.
    return undefined;
  }
}

import { HttpError, type Reply } from '../http/types.js';

/** Every exam-server JSON reply: {code, msg, data}; code 0 is success. */
export interface Envelope {
  code: number;
  msg: string;
  data: unknown;
}

export function ok(data: unknown): Reply {
  return { body: { code: 0, msg: '', data } satisfies Envelope };
}

/** A refusal sent as an envelope with HTTP 200, which is how the server reports business errors. */
export function refuse(code: number, msg: string, data: unknown = null): never {
  throw new HttpError(200, msg, code, data);
}

export const NOT_SIGNED_IN = '账号未登录';

export function envelopeErrorReply(error: HttpError): Reply {
  if (error.envelopeCode !== undefined) {
    return { status: 200, body: { code: error.envelopeCode, msg: error.message, data: error.data } satisfies Envelope };
  }
  return { status: error.status, body: { code: error.status, msg: error.message, data: error.data } satisfies Envelope };
}

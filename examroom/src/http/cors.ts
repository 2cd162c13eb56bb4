import type { IncomingMessage } from 'node:http';
import type { Reply } from './types.js';

export interface CorsPolicy {
  allowedOrigins: readonly string[];
  allowedHeaders: readonly string[];
  allowedMethods: readonly string[];
  /** Answers credentialed requests of allowed origins (a page's XHR with `withCredentials`). */
  allowCredentials?: boolean;
}

export const DEFAULT_ALLOWED_ORIGINS = ['app://localhost'];

export function allowedOrigin(policy: CorsPolicy, req: IncomingMessage): string | undefined {
  const origin = req.headers.origin;
  if (typeof origin !== 'string') return undefined;
  return policy.allowedOrigins.includes(origin) ? origin : undefined;
}

/** Headers added to every answer of a request that came from an allowed origin. */
export function corsHeaders(policy: CorsPolicy, req: IncomingMessage): Record<string, string> {
  const origin = allowedOrigin(policy, req);
  return origin ? { 'Access-Control-Allow-Origin': origin, Vary: 'Origin', ...credentials(policy) } : {};
}

function credentials(policy: CorsPolicy): Record<string, string> {
  return policy.allowCredentials ? { 'Access-Control-Allow-Credentials': 'true' } : {};
}

/** Answers a preflight: refused unless origin, method and every requested header are allowed. */
export function preflight(policy: CorsPolicy, req: IncomingMessage): Reply {
  const origin = allowedOrigin(policy, req);
  if (!origin) {
    return { status: 403, body: { error: `origin not allowed: ${req.headers.origin ?? '(none)'}` } };
  }
  const method = String(req.headers['access-control-request-method'] ?? '').toUpperCase();
  if (method && !policy.allowedMethods.includes(method)) {
    return { status: 403, body: { error: `method not allowed: ${method}` } };
  }
  const requested = String(req.headers['access-control-request-headers'] ?? '')
    .split(',')
    .map((h) => h.trim().toLowerCase())
    .filter((h) => h !== '');
  const allowed = policy.allowedHeaders.map((h) => h.toLowerCase());
  const refused = requested.filter((h) => !allowed.includes(h));
  if (refused.length > 0) {
    return { status: 403, body: { error: `headers not allowed: ${refused.join(', ')}` } };
  }
  return {
    status: 204,
    headers: {
      'Access-Control-Allow-Origin': origin,
      'Access-Control-Allow-Methods': policy.allowedMethods.join(', '),
      'Access-Control-Allow-Headers': allowed.join(', '),
      'Access-Control-Max-Age': '600',
      Vary: 'Origin',
      ...credentials(policy),
    },
  };
}

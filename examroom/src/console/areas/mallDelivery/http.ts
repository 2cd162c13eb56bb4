import { refuse } from '../../../server/envelope.js';
import { CONSOLE_CODES } from '../../codes.js';

// Endpoints below /admin-api that need a signed-in user with their right (none: any user).
export { consoleRoute as route, jsonBody as body, type Json } from '../../endpoints.js';

/** A whole number as the server's integer field takes it (money in fen); fractions and texts are refused. */
export function integer(value: unknown, label: string): number {
  if (typeof value !== 'number' || !Number.isInteger(value)) refuse(CONSOLE_CODES.invalid, `${label}必须是整数，收到 ${JSON.stringify(value)}`);
  return value;
}

export const isBlank = (v: unknown): boolean => v === undefined || v === null || v === '';

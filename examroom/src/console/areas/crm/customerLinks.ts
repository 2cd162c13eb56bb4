import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import type { Identity } from '../../identity.js';
import type { Row } from '../../types.js';
import { BUSINESS_PREFIX, CONTACT_PREFIX } from './pipeline.js';
import type { CrmBook } from './routes.js';
import { BIZ_TYPE, LEVEL, PERMISSION_PREFIX } from './team.js';

// The records that hang on a customer and may follow it (`toBizTypes`): its contacts, opportunities
// and contracts. Contracts live in a table of their own area, looked up when needed: a room
// without it simply has none to carry.

const LINKED: Record<number, { prefix: string; noun: string }> = {
  [BIZ_TYPE.contact]: { prefix: CONTACT_PREFIX, noun: '联系人' },
  [BIZ_TYPE.business]: { prefix: BUSINESS_PREFIX, noun: '商机' },
  [BIZ_TYPE.contract]: { prefix: '/crm/contract', noun: '合同' },
};

/** The kinds asked for: a list of contact, opportunity and contract kinds; none when left out. */
export function linkedKindsOf(value: unknown): number[] {
  if (value === undefined || value === null) return [];
  if (!Array.isArray(value)) return refuse(CONSOLE_CODES.invalid, 'toBizTypes 应为数组');
  const kinds = value.map(Number);
  const wrong = value.find((_, i) => LINKED[kinds[i]!] === undefined);
  if (wrong !== undefined) refuse(CONSOLE_CODES.invalid, `toBizTypes 只能是联系人、商机或合同（3、4、5），收到 ${String(wrong)}`);
  return [...new Set(kinds)];
}

/** The customer's records of a kind, with what names them; none while the room has no such table. */
export function linkedRecords(state: ServerState, kind: number, customerId: number): { prefix: string; noun: string; rows: Row[] } {
  const { prefix, noun } = LINKED[kind]!;
  const rows = state.console.table(prefix)?.all().filter((row) => Number(row.customerId) === customerId) ?? [];
  return { prefix, noun, rows };
}

/**
 * After a customer's transfer: its records of the kinds asked for that the old owner owned go to the
 * new owner the same way (the old owner leaves or keeps `keptLevel`); records of other owners stay theirs.
 */
export function carryLinked(state: ServerState, book: CrmBook, identity: Identity, customer: Row, kinds: number[], newOwner: number, keptLevel: number | undefined): void {
  const oldOwner = Number(customer.ownerUserId);
  for (const kind of kinds) {
    const { prefix, noun, rows } = linkedRecords(state, kind, customer.id);
    for (const record of rows.filter((row) => Number(row.ownerUserId) === oldOwner)) {
      book.handOver(kind, record, newOwner, keptLevel);
      book.noteTransfer(identity, kind, prefix, noun, record, newOwner);
    }
  }
}

/** A new member of a customer joins its records of the kinds asked for, where the caller owns them and the user is not yet a member. */
export function joinLinked(state: ServerState, book: CrmBook, identity: Identity, customerId: number, kinds: number[], userId: number, level: number): void {
  for (const kind of kinds) {
    for (const record of linkedRecords(state, kind, customerId).rows) {
      if (book.levelOf(identity, kind, record.id) !== LEVEL.owner) continue;
      if (book.team(kind, record.id).some((m) => m.userId === userId)) continue;
      book.table(PERMISSION_PREFIX).create({ bizType: kind, bizId: record.id, userId, level });
    }
  }
}

// Console calls on the exam room's server, for setting up and checking what a test does in the
// console's pages.

import assert from 'node:assert/strict';

/** The room's school of the console accounts. */
export const CONSOLE_SCHOOL = { tenantId: 1, name: '星河职业学校' };

/** A console call on the room's exam server; resolves with the envelope's data. */
export async function consoleCall(room, method, path, { token, body } = {}) {
  const response = await fetch(`${room.server.url}/admin-api${path}`, {
    method,
    headers: { 'content-type': 'application/json', 'tenant-id': String(CONSOLE_SCHOOL.tenantId), ...(token ? { authorization: `Bearer ${token}` } : {}) },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const envelope = await response.json();
  assert.ok(envelope.code === 0 || envelope.code === 200, `${path}: ${JSON.stringify(envelope)}`);
  return envelope.data;
}

// The AI area's test controls of the exam room: the pace and scripts of the streams, and how the
// next drawings end.

/** Controls of the suite's exam room. */
export function aiRoomControl(suite) {
  async function control(method, path, body) {
    const response = await fetch(`${suite.room.server.url}/__control${path}`, {
      method,
      headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    })
    return response.json()
  }
  return {
    control,
    /** Paces the next streams (ms between pieces) and scripts them. */
    streams: (body) => control('PUT', '/console/ai/streams', { reset: true, pieceMs: 5, pieceSize: 6, ...body }),
    /** What the room saw of each stream, once the last one satisfies `done`. */
    async streamRecords(done) {
      let records = await control('GET', '/console/ai/streams')
      while (!done(records.at(-1))) records = await control('GET', '/console/ai/streams')
      return records
    },
    /** How the next drawings end: [{outcome: 'done' | 'failed', polls, errorMessage?}]. */
    drawings: (scripts) => control('PUT', '/console/ai/drawings', { reset: true, scripts }),
  }
}

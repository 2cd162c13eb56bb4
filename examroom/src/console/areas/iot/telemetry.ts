import type { ServerState } from '../../../server/state.js';

/** One message of a device's log. */
export interface LogEntry {
  deviceId: number;
  deviceKey: string;
  ts: number;
  type: string;
  identifier: string;
  content: string;
  /** "upstream" (device → platform) or "downstream". */
  direction: 'upstream' | 'downstream';
}

/** A property value as reported at one time. */
export interface PropertyValue {
  deviceId: number;
  identifier: string;
  value: unknown;
  updateTime: number;
}

/** What devices have reported while the room runs: logs and property values (fresh per room). */
export class Telemetry {
  readonly logs: LogEntry[] = [];
  readonly values: PropertyValue[] = [];
}

const BOOKS = new WeakMap<ServerState, Telemetry>();

const HOUR = 3_600_000;

/** The room's telemetry, first filled with a few days of messages of the sample devices. */
export function telemetryOf(state: ServerState): Telemetry {
  let book = BOOKS.get(state);
  if (!book) {
    book = seeded(state);
    BOOKS.set(state, book);
  }
  return book;
}

function seeded(state: ServerState): Telemetry {
  const book = new Telemetry();
  const devices = state.console.table('/iot/device')?.all() ?? [];
  const now = Date.now();
  // Sparse: messages in some hours of the last three days only, so charts meet missing times.
  for (const device of devices.filter((d) => Number(d.productId) === 1 && Number(d.state) !== 0)) {
    for (let h = 70; h >= 1; h -= 7) {
      const ts = now - h * HOUR - device.id * 60_000;
      const temperature = (20 + ((h * 7 + device.id) % 10)).toFixed(1);
      book.values.push({ deviceId: device.id, identifier: 'temperature', value: temperature, updateTime: ts });
      book.logs.push({ deviceId: device.id, deviceKey: String(device.deviceKey), ts, type: 'property', identifier: 'report', content: JSON.stringify({ temperature }), direction: 'upstream' });
      if (h % 3 === 0) {
        book.logs.push({ deviceId: device.id, deviceKey: String(device.deviceKey), ts: ts + 1000, type: 'service', identifier: 'calibrate', content: JSON.stringify({ minutes: 5 }), direction: 'downstream' });
      }
    }
  }
  return book;
}

import type { RequestContext, Route } from '../../../../http/types.js';
import { ok, refuse } from '../../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../../server/state.js';
import { CONSOLE_CODES } from '../../../codes.js';
import { identify, requirePermission } from '../../../identity.js';
import { idOf, MAX_PAGE_SIZE } from '../../../table.js';
import { parseTime } from '../../../times.js';
import { telemetryOf } from '../telemetry.js';
import { deviceImportRoutes } from './deviceImport.js';

const STATE_ONLINE = 1;
const STATE_OFFLINE = 2;

/** pageNo and pageSize of a paged query, checked as the engine checks them. */
export function paging(ctx: RequestContext): { first: number; size: number } {
  const pageNo = Number(ctx.query('pageNo') ?? 1);
  const size = Number(ctx.query('pageSize') ?? 10);
  if (!Number.isInteger(pageNo) || pageNo < 1) refuse(CONSOLE_CODES.invalid, `页码 pageNo 最小值为 1，收到 ${ctx.query('pageNo')}`);
  if (!Number.isInteger(size) || size < 1 || size > MAX_PAGE_SIZE) refuse(CONSOLE_CODES.invalid, `每页条数 pageSize 应在 1 到 ${MAX_PAGE_SIZE} 之间，收到 ${ctx.query('pageSize')}`);
  return { first: (pageNo - 1) * size, size };
}

function pageOf<T>(rows: T[], ctx: RequestContext) {
  const { first, size } = paging(ctx);
  return { list: rows.slice(first, first + size), total: rows.length };
}

/** A password of the device's MQTT connection, derived from its key so that it stays the same. */
function mqttPassword(deviceKey: string): string {
  return Buffer.from(`${deviceKey}:kestrova-iot`).toString('base64url').slice(0, 24);
}

export function deviceRoutes(state: ServerState): Route[] {
  const devices = () => state.console.mustTable('/iot/device');
  const who = (ctx: RequestContext, permission: string) => requirePermission(identify(state, ctx), permission);
  const textQuery = (ctx: RequestContext, name: string) => (ctx.query(name) ?? '').trim();

  return [
    {
      method: 'GET',
      path: `${API_PREFIX}/iot/device/page`,
      handler: (ctx) => {
        who(ctx, 'iot:device:query');
        const group = ctx.query('groupId');
        const rows = devices().filtered(ctx).filter((d) => !group || (d.groupIds as number[]).map(String).includes(group));
        return ok(pageOf(rows, ctx));
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/iot/device/simple-list`,
      handler: (ctx) => {
        identify(state, ctx);
        const type = ctx.query('deviceType');
        const rows = devices().all().filter((d) => type === undefined || type === '' || String(d.deviceType) === type);
        return ok(rows.map((d) => ({ id: d.id, deviceName: d.deviceName, nickname: d.nickname, productId: d.productId, deviceType: d.deviceType })));
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/iot/device/count`,
      handler: (ctx) => {
        who(ctx, 'iot:device:query');
        const productId = ctx.query('productId');
        return ok(devices().all().filter((d) => !productId || String(d.productId) === productId).length);
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/iot/device/create`,
      handler: (ctx) => {
        who(ctx, 'iot:device:create');
        const body = ctx.json<Record<string, unknown>>();
        const product = state.console.mustTable('/iot/product').get(idOf(body?.productId, 'productId'));
        // State and times are the platform's: a new device has not been activated yet.
        return ok(devices().create({ ...body, deviceType: product.deviceType, state: 0, activeTime: null, onlineTime: null, offlineTime: null }));
      },
    },
    {
      method: 'PUT',
      path: `${API_PREFIX}/iot/device/update`,
      handler: (ctx) => {
        who(ctx, 'iot:device:update');
        const body = ctx.json<Record<string, unknown>>();
        const existing = devices().get(idOf(body?.id, 'id'));
        for (const fixed of ['productId', 'deviceKey', 'deviceName'] as const) {
          if (body[fixed] !== undefined && String(body[fixed]) !== String(existing[fixed])) refuse(CONSOLE_CODES.invalid, `${fixed} 创建后不能修改`);
        }
        if (body.config !== undefined && body.config !== null && typeof body.config !== 'string') refuse(CONSOLE_CODES.invalid, '设备配置应为 JSON 文本');
        // Fields left out (a configuration save sends only id and config) keep their values.
        const { state: _state, activeTime: _a, onlineTime: _on, offlineTime: _off, ...rest } = body;
        devices().update(rest);
        return ok(true);
      },
    },
    {
      method: 'PUT',
      path: `${API_PREFIX}/iot/device/update-group`,
      handler: (ctx) => {
        who(ctx, 'iot:device:update');
        const body = ctx.json<{ ids?: unknown; groupIds?: unknown }>();
        if (!Array.isArray(body?.ids) || body.ids.length === 0) refuse(CONSOLE_CODES.invalid, '设备编号不能为空');
        if (!Array.isArray(body.groupIds) || body.groupIds.length === 0) refuse(CONSOLE_CODES.invalid, '设备分组不能为空');
        const groups = state.console.mustTable('/iot/device-group');
        const groupIds = body.groupIds.map((g) => idOf(g, 'groupIds'));
        for (const g of groupIds) groups.get(g);
        const ids = body.ids.map((i) => idOf(i, 'ids'));
        for (const id of ids) devices().get(id);
        for (const id of ids) devices().patch(id, { groupIds });
        return ok(true);
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/iot/device/upstream`,
      handler: (ctx) => {
        who(ctx, 'iot:device:update');
        const body = ctx.json<{ id?: unknown; type?: unknown; identifier?: unknown; data?: unknown }>();
        const device = devices().get(idOf(body?.id, 'id'));
        const book = telemetryOf(state);
        const now = Date.now();
        const log = (type: string, content: unknown) =>
          book.logs.push({ deviceId: device.id, deviceKey: String(device.deviceKey), ts: now, type, identifier: String(body.identifier ?? ''), content: JSON.stringify(content), direction: 'upstream' });
        if (body.type === 'state') {
          const next = Number(body.data);
          if (next !== STATE_ONLINE && next !== STATE_OFFLINE) refuse(CONSOLE_CODES.invalid, `设备状态应为 1（上线）或 2（下线），收到 ${JSON.stringify(body.data)}`);
          const times = next === STATE_ONLINE ? { onlineTime: now, activeTime: device.activeTime ?? now } : { offlineTime: now };
          devices().patch(device.id, { state: next, ...times });
          log('state', { state: next });
          return ok(true);
        }
        if (body.type === 'property') {
          const data = body.data;
          if (typeof data !== 'object' || data === null || Array.isArray(data) || Object.keys(data).length === 0) refuse(CONSOLE_CODES.invalid, '属性上报的数据不能为空');
          for (const [identifier, value] of Object.entries(data)) book.values.push({ deviceId: device.id, identifier, value, updateTime: now });
          log('property', data);
          return ok(true);
        }
        if (body.type === 'event') {
          log('event', body.data ?? {});
          return ok(true);
        }
        return refuse(CONSOLE_CODES.invalid, `不支持的上行消息类型：${JSON.stringify(body.type)}`);
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/iot/device/property/latest`,
      handler: (ctx) => {
        who(ctx, 'iot:device:query');
        const device = devices().get(idOf(ctx.query('deviceId'), 'deviceId'));
        const identifier = textQuery(ctx, 'identifier');
        const name = textQuery(ctx, 'name');
        const models = state.console.mustTable('/iot/thing-model').all().filter((m) => m.productId === device.productId && Number(m.type) === 1);
        const values = telemetryOf(state).values.filter((v) => v.deviceId === device.id);
        return ok(
          models
            .filter((m) => String(m.identifier).includes(identifier) && String(m.name).includes(name))
            .map((m) => {
              const latest = values.filter((v) => v.identifier === m.identifier).sort((a, b) => b.updateTime - a.updateTime)[0];
              return { property: { identifier: m.identifier, name: m.name, dataType: m.dataType }, value: latest?.value ?? null, updateTime: latest?.updateTime ?? null };
            }),
        );
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/iot/device/property/history-page`,
      handler: (ctx) => {
        who(ctx, 'iot:device:query');
        const deviceId = idOf(ctx.query('deviceId'), 'deviceId');
        const identifier = ctx.query('identifier') ?? '';
        const times = [ctx.query('times[0]') ?? ctx.queryAll('times')[0], ctx.query('times[1]') ?? ctx.queryAll('times')[1]];
        const [from, to] = times.map((t) => (t === undefined || t === '' ? undefined : parseTime(t)));
        const rows = telemetryOf(state)
          .values.filter((v) => v.deviceId === deviceId && v.identifier === identifier)
          .filter((v) => (from === undefined || v.updateTime >= from) && (to === undefined || v.updateTime <= to))
          .sort((a, b) => b.updateTime - a.updateTime)
          .map((v) => ({ updateTime: v.updateTime, value: v.value }));
        return ok(pageOf(rows, ctx));
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/iot/device/log/page`,
      handler: (ctx) => {
        who(ctx, 'iot:device:query');
        const deviceKey = ctx.query('deviceKey');
        if (!deviceKey) refuse(CONSOLE_CODES.invalid, '设备标识 deviceKey 不能为空');
        const type = ctx.query('type') ?? '';
        const identifier = textQuery(ctx, 'identifier');
        const rows = telemetryOf(state)
          .logs.filter((l) => l.deviceKey === deviceKey && (type === '' || l.type === type) && l.identifier.includes(identifier))
          .sort((a, b) => b.ts - a.ts)
          .map(({ ts, type: t, identifier: i, content }) => ({ ts, type: t, identifier: i, content }));
        return ok(pageOf(rows, ctx));
      },
    },
    {
      method: 'GET',
      path: `${API_PREFIX}/iot/device/mqtt-connection-params`,
      handler: (ctx) => {
        who(ctx, 'iot:device:query');
        const device = devices().get(idOf(ctx.query('deviceId'), 'deviceId'));
        const product = state.console.table('/iot/product')?.find((p) => p.id === device.productId);
        const productKey = String(product?.productKey ?? '');
        return ok({
          mqttClientId: `${productKey}.${String(device.deviceName)}|securemode=2,signmethod=hmacsha256|`,
          mqttUsername: `${String(device.deviceName)}&${productKey}`,
          mqttPassword: mqttPassword(String(device.deviceKey)),
        });
      },
    },
    ...deviceImportRoutes(state),
  ];
}


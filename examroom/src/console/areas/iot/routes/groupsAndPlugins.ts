import type { Route } from '../../../../http/types.js';
import { ok, refuse } from '../../../../server/envelope.js';
import { parseMultipart } from '../../../../server/multipart.js';
import { API_PREFIX, type ServerState } from '../../../../server/state.js';
import { CONSOLE_CODES } from '../../../codes.js';
import { identify, requirePermission } from '../../../identity.js';
import { idOf } from '../../../table.js';
import { paging } from './device.js';

/** Device groups with their device counts; a plugin's package upload. */
export function groupAndPluginRoutes(state: ServerState): Route[] {
  return [
    {
      method: 'GET',
      path: `${API_PREFIX}/iot/device-group/page`,
      handler: (ctx) => {
        requirePermission(identify(state, ctx), 'iot:device-group:query');
        const devices = state.console.mustTable('/iot/device').all();
        const rows = state.console.mustTable('/iot/device-group').filtered(ctx);
        const { first, size } = paging(ctx);
        const list = rows.slice(first, first + size).map((g) => ({ ...g, deviceCount: devices.filter((d) => (d.groupIds as number[]).includes(g.id)).length }));
        return ok({ list, total: rows.length });
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/iot/plugin-config/upload-file`,
      handler: async (ctx) => {
        requirePermission(identify(state, ctx), 'iot:plugin-config:update');
        const plugins = state.console.mustTable('/iot/plugin-config');
        const id = idOf(ctx.query('id'), 'id');
        plugins.get(id);
        const form = await parseMultipart(ctx.headers, ctx.body);
        const file = form.files.file;
        if (!file) refuse(CONSOLE_CODES.invalid, '缺少上传文件 file');
        if (!/\.jar$/i.test(file.fileName)) refuse(CONSOLE_CODES.invalid, '插件包应为 jar 文件');
        plugins.patch(id, { fileName: file.fileName });
        return ok(true);
      },
    },
  ];
}

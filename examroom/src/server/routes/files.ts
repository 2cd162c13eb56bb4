import fs from 'node:fs/promises';
import { HttpError, type Route } from '../../http/types.js';
import { MATERIALS_PATH } from '../bundles.js';
import type { ServerState } from '../state.js';
import { ARCHIVES_PATH } from './exam.js';

/** Material files and uploaded archives, fetched by the local agent without a token. */
export function fileRoutes(state: ServerState): Route[] {
  return [
    {
      method: 'GET',
      path: new RegExp(`^${MATERIALS_PATH}/([^/]+)$`),
      handler: (ctx) => {
        const material = state.catalogue.materials.get(ctx.params[0]!);
        if (!material) throw new HttpError(404, `no such material: ${ctx.params[0]!}`);
        return { headers: { 'Content-Type': material.contentType }, body: material.data };
      },
    },
    {
      method: 'GET',
      path: new RegExp(`^${ARCHIVES_PATH}/([0-9a-f]{32})\\.zip$`),
      handler: async (ctx) => {
        const archive = state.attempts.all().flatMap((a) => a.archives).find((a) => a.id === ctx.params[0]);
        if (!archive) throw new HttpError(404, `no such archive: ${ctx.params[0]!}`);
        return { headers: { 'Content-Type': 'application/zip' }, body: await fs.readFile(archive.file) };
      },
    },
  ];
}

import { HttpError, type Route } from '../http/types.js';
import type { ServerState } from '../server/state.js';
import { CONSOLE_AREAS } from './areas/index.js';
import { settingsError, type ConsoleSettings } from './settings.js';
import { socialType } from './social.js';

/** Control endpoints of the console (below "/__control/console"): switches and what a person would see. */
export function consoleControlRoutes(state: ServerState): Route[] {
  const c = state.console;
  return [
    { method: 'GET', path: '/console/settings', handler: () => ({ body: c.settings }) },
    {
      method: 'PUT',
      path: '/console/settings',
      handler: (ctx) => {
        const change = ctx.json<Partial<ConsoleSettings>>();
        const error = settingsError(change);
        if (error) throw new HttpError(400, error);
        Object.assign(c.settings, change);
        return { body: c.settings };
      },
    },
    // The phone: every SMS code the room sent.
    { method: 'GET', path: '/console/sms', handler: () => ({ body: c.sms.outbox }) },
    {
      // What a person sees in the captcha picture: the gap's left edge or the words' centres.
      method: 'GET',
      path: '/console/captcha/solution',
      handler: (ctx) => {
        const solution = c.captcha.solution(ctx.query('token') ?? '');
        if (!solution) throw new HttpError(404, `no live captcha with token ${ctx.query('token') ?? ''}`);
        return { body: solution };
      },
    },
    {
      // Which platform account the stand-in authorisation page signs in as.
      method: 'PUT',
      path: '/console/social/person',
      handler: (ctx) => {
        const body = ctx.json<{ type?: unknown; openid?: unknown }>();
        if (typeof body.openid !== 'string' || body.openid === '') throw new HttpError(400, 'give {type, openid}');
        c.social.platformUser.set(socialType(body.type), body.openid);
        return { body: { ok: true } };
      },
    },
    {
      method: 'GET',
      path: '/console/files',
      handler: () => ({ body: c.files.all().map(({ data, ...meta }) => ({ ...meta, size: data.length })) }),
    },
    ...CONSOLE_AREAS.flatMap((area) => area.controlRoutes?.(state) ?? []),
  ];
}

import { consoleControlRoutes } from '../console/control.js';
import { HttpError, type Route } from '../http/types.js';
import type { ExamServer, AttemptSelector } from './examServer.js';
import type { ExamPushContent } from './examPush.js';

function selectorOf(body: { attempt?: unknown }): AttemptSelector {
  const a = body.attempt;
  if (typeof a === 'number' || (typeof a === 'string' && a !== '')) return a;
  throw new HttpError(400, 'name the attempt: {"attempt": <attempt id> | "<user name>"}');
}

/** The exam server's own control endpoints (below "/__control"). */
export function serverControlRoutes(server: ExamServer): Route[] {
  return [
    {
      method: 'GET',
      path: '/state',
      handler: () => ({
        body: { settings: server.settings, clockPaused: server.clock.isPaused(), attempts: server.attempts(), received: server.state.hub.received },
      }),
    },
    {
      method: 'PUT',
      path: '/settings',
      handler: (ctx) => {
        const body = ctx.json<{ loginMode?: unknown; singleSession?: unknown }>();
        if (body.loginMode !== undefined) server.settings.loginMode = String(body.loginMode);
        if (body.singleSession !== undefined) server.settings.singleSession = body.singleSession === true;
        return { body: server.settings };
      },
    },
    {
      method: 'POST',
      path: '/tokens/expire-access',
      handler: (ctx) => {
        server.sessions.expireAccess(ctx.json<{ studentId?: number }>().studentId);
        return { body: { ok: true } };
      },
    },
    {
      method: 'POST',
      path: '/tokens/expire-refresh',
      handler: (ctx) => {
        server.sessions.expireRefresh(ctx.json<{ studentId?: number }>().studentId);
        return { body: { ok: true } };
      },
    },
    {
      method: 'POST',
      path: '/exam/push',
      handler: (ctx) => {
        const body = ctx.json<{ attempt?: unknown; frame?: unknown; content?: ExamPushContent }>();
        const selector = selectorOf(body);
        if (typeof body.frame === 'string') return { body: { sent: server.pushFrame(selector, body.frame) } };
        if (body.content && typeof body.content === 'object') return { body: { sent: server.push(selector, body.content) } };
        throw new HttpError(400, 'give "frame" (raw text) or "content" (InTheExam fields)');
      },
    },
    { method: 'POST', path: '/exam/upload', handler: (ctx) => ({ body: { sent: server.requestUpload(selectorOf(ctx.json())) } }) },
    { method: 'POST', path: '/exam/end', handler: (ctx) => ({ body: { sent: server.endExam(selectorOf(ctx.json())) } }) },
    { method: 'POST', path: '/exam/drop', handler: (ctx) => ({ body: { dropped: server.dropSockets(selectorOf(ctx.json())) } }) },
    {
      method: 'PUT',
      path: '/exam/clock',
      handler: (ctx) => {
        const body = ctx.json<{ attempt?: unknown; remainingSeconds?: number; speed?: number; paused?: boolean; tick?: number }>();
        if (body.remainingSeconds !== undefined) server.setRemaining(selectorOf(body), body.remainingSeconds);
        if (body.speed !== undefined) server.clock.setSpeed(body.speed);
        if (body.paused === true) server.clock.pause();
        if (body.paused === false) server.clock.resume();
        if (body.tick !== undefined) {
          if (!(Number.isInteger(body.tick) && body.tick > 0 && body.tick <= 100_000)) throw new HttpError(400, `tick must be 1..100000, got ${body.tick}`);
          server.clock.tick(body.tick);
        }
        return { body: { paused: server.clock.isPaused() } };
      },
    },
    ...consoleControlRoutes(server.state),
  ];
}

import { timingSafeEqual } from 'node:crypto';
import { DEFAULT_ALLOWED_ORIGINS } from '../http/cors.js';
import { HttpDouble } from '../http/double.js';
import { DoubleFacade } from '../http/doubleFacade.js';
import { HttpError, type Reply, type RequestContext, type Route } from '../http/types.js';
import { DrivePathError } from '../paths/drive.js';
import { UnusableIdError } from '../shared/answerRecord.js';
import { JUDGE_TYPES } from '../shared/judgeTypes.js';
import { scoreType, type KeyedQuestion, type PaperKeys } from '../shared/scoring.js';
import { AnswerStore } from './answerStore.js';
import { WATCH_TEXTS, WatchSockets, type WatchChannel } from './judgeSockets.js';

export const JUDGE_PORT = 48082;
export const JUDGE_USER = 'exam';
/** Development password of the judge when the installation names none. */
export const DEV_JUDGE_PASSWORD = 'kestrova-dev';

export interface JudgeOptions {
  port?: number;
  driveRoot: string;
  password?: string;
  /** Where the judge learns each paper's key. */
  paperKeys: PaperKeys;
  allowedOrigins?: string[];
}

interface IdBody {
  filePath?: unknown;
  paperId?: unknown;
  stuId?: unknown;
  questionId?: unknown;
  choiceAnswerId?: unknown;
  temporaryId?: unknown;
  schoolName?: unknown;
  edgeAnswerKeys?: unknown;
  edgeAnswerValues?: unknown;
}

const AUTO = '/exam/auto';
const INFO = '/exam/info';
const reply = (data: unknown): Reply => ({ body: { data } });

function text(body: IdBody, name: keyof IdBody): string {
  const value = body[name];
  if (value === undefined || value === null || String(value) === '') throw new HttpError(400, `missing field ${name}`);
  return String(value);
}

function optionalText(value: unknown): string | null {
  return value === undefined || value === null || value === '' ? null : String(value);
}

/**
 * The local judge. It records answers in the workspace, scores choice questions against the
 * paper's key and simulated-application questions against their expected settings; operation
 * questions judged from their files earn nothing here.
 */
export class Judge extends DoubleFacade {
  readonly store: AnswerStore;
  readonly watch: WatchSockets;
  readonly closedConnections: string[][] = [];
  private readonly expectedAuth: Buffer;
  /** Workspace root of the last judging per student and paper (and per temporary id). */
  private readonly roots = new Map<string, string>();

  private constructor(private readonly options: JudgeOptions) {
    super();
    this.store = new AnswerStore(options.driveRoot);
    this.watch = new WatchSockets(options.allowedOrigins ?? DEFAULT_ALLOWED_ORIGINS);
    const password = options.password ?? DEV_JUDGE_PASSWORD;
    this.expectedAuth = Buffer.from(`Basic ${Buffer.from(`${JUDGE_USER}:${password}`, 'utf8').toString('base64')}`);
  }

  static async start(options: JudgeOptions): Promise<Judge> {
    const judge = new Judge(options);
    judge.double = new HttpDouble({
      name: 'local judge',
      port: options.port ?? JUDGE_PORT,
      cors: {
        allowedOrigins: options.allowedOrigins ?? DEFAULT_ALLOWED_ORIGINS,
        allowedHeaders: ['authorization', 'content-type'],
        allowedMethods: ['GET', 'POST', 'OPTIONS'],
      },
      routes: judge.routes(),
      errorReply: (error) => ({ status: error.envelopeCode !== undefined ? 200 : error.status, body: { data: null, msg: error.message } }),
      guard: (ctx) => judge.authenticate(ctx),
      controlRoutes: judge.controlRoutes(),
      upgrade: (req, socket, head) => judge.watch.upgrade(req, socket, head),
    });
    await judge.double.start();
    return judge;
  }

  /** Sends the alert (or, with `clear`, the all-clear) of a watch channel. */
  signal(channel: WatchChannel, clear = false): number {
    return this.watch.send(channel, clear ? WATCH_TEXTS[channel].clear : WATCH_TEXTS[channel].alert);
  }

  async stop(): Promise<void> {
    this.watch.closeAll();
    await this.double.stop();
  }

  private authenticate(ctx: RequestContext): Reply | undefined {
    const given = Buffer.from(ctx.headers.authorization ?? '');
    if (given.length === this.expectedAuth.length && timingSafeEqual(given, this.expectedAuth)) return undefined;
    return {
      status: 401,
      headers: { 'WWW-Authenticate': 'Basic realm="judgement", charset="UTF-8"' },
      body: { data: null, msg: 'authentication required: Basic credentials of the user "exam"' },
    };
  }

  private keyOf(paperId: string): KeyedQuestion[] {
    const questions = this.options.paperKeys.questionsOf(paperId);
    if (!questions) throw new HttpError(404, `unknown paper: ${paperId}`);
    return questions;
  }

  private questionOf(paperId: string, questionId: string): KeyedQuestion {
    const question = this.keyOf(paperId).find((q) => q.quId === questionId);
    if (!question) throw new HttpError(404, `question ${questionId} is not in paper ${paperId}`);
    return question;
  }

  private remember(stuId: string, paperId: string, temporaryId: string | null, root: string): void {
    this.roots.set(`${stuId}|${paperId}`, root);
    if (temporaryId) this.roots.set(`${stuId}|${paperId}|${temporaryId}`, root);
  }

  private routes(): Route[] {
    const post = (path: string, handler: (body: IdBody) => Promise<Reply>): Route => ({
      method: 'POST',
      path,
      handler: (ctx) => withPathErrors(() => handler(ctx.json<IdBody>() ?? {})),
    });
    return [
      post(`${AUTO}/judgementForChoiceToJson`, async (body) => {
        const [root, stuId, paperId, questionId] = [text(body, 'filePath'), text(body, 'stuId'), text(body, 'paperId'), text(body, 'questionId')];
        const answerId = text(body, 'choiceAnswerId');
        if (this.questionOf(paperId, questionId).rightAnswerId === undefined) throw new HttpError(400, `question ${questionId} is not a choice question`);
        await this.store.update(root, stuId, paperId, (r) => {
          r.choices[questionId] = answerId;
          r.temporaryId = optionalText(body.temporaryId) ?? r.temporaryId;
        });
        return reply('success');
      }),
      post(`${AUTO}/judgementForButtonToJson`, async (body) => {
        const [root, stuId, paperId, questionId] = [text(body, 'filePath'), text(body, 'stuId'), text(body, 'paperId'), text(body, 'questionId')];
        this.questionOf(paperId, questionId);
        await this.store.update(root, stuId, paperId, (r) => {
          if (!r.opened.includes(questionId)) r.opened.push(questionId);
        });
        return reply('success');
      }),
      ...(['Edge', 'Email'] as const).map((kind) =>
        post(`${AUTO}/judgementFor${kind}DummyToJson`, async (body) => {
          const [folder, stuId, paperId, questionId] = [text(body, 'filePath'), text(body, 'stuId'), text(body, 'paperId'), text(body, 'questionId')];
          const key = text(body, 'edgeAnswerKeys');
          const raw = body.edgeAnswerValues;
          if (typeof raw !== 'string' && typeof raw !== 'number') throw new HttpError(400, 'edgeAnswerValues must be a text or a number');
          this.questionOf(paperId, questionId);
          await this.store.updateDummy(
            folder,
            { kind: kind === 'Edge' ? 'edge' : 'email', stuId, paperId, questionId, temporaryId: optionalText(body.temporaryId) },
            key,
            raw,
          );
          return reply('success');
        }),
      ),
      post(`${AUTO}/judgementForMysqlFile`, async (body) => {
        const [root, stuId, paperId] = [text(body, 'filePath'), text(body, 'stuId'), text(body, 'paperId')];
        this.keyOf(paperId);
        await this.store.update(root, stuId, paperId, (r) => {
          r.mysqlJudgedAt = new Date().toISOString();
        });
        return reply('success');
      }),
      ...JUDGE_TYPES.map((type) =>
        post(`${AUTO}/judgementFor${type}`, async (body) => {
          const [root, stuId, paperId] = [text(body, 'filePath'), text(body, 'stuId'), text(body, 'paperId')];
          const questions = this.keyOf(paperId);
          const temporaryId = optionalText(body.temporaryId);
          const dummies = await this.store.dummiesUnder(root, stuId, paperId);
          let score = 0;
          await this.store.update(root, stuId, paperId, (r) => {
            score = scoreType(type, questions, r, dummies);
            r.scores[type] = score;
          });
          this.remember(stuId, paperId, temporaryId, root);
          return reply({ type, score });
        }),
      ),
      {
        method: 'GET',
        path: `${AUTO}/getStuSource`,
        handler: (ctx) =>
          withPathErrors(async () => {
            const stuId = ctx.query('stuId') ?? '';
            const paperId = ctx.query('paperId') ?? '';
            if (!stuId || !paperId) throw new HttpError(400, 'missing query stuId or paperId');
            const temporaryId = ctx.query('temporaryId');
            const root = (temporaryId && this.roots.get(`${stuId}|${paperId}|${temporaryId}`)) || this.roots.get(`${stuId}|${paperId}`);
            if (!root) return reply(0);
            const record = await this.store.read(root, stuId, paperId);
            return reply(Object.values(record.scores).reduce((sum, s) => sum + s, 0));
          }),
      },
      {
        method: 'POST',
        path: `${AUTO}/delMysqlConnect`,
        handler: (ctx) => {
          const tables = ctx.json<unknown>();
          if (!Array.isArray(tables) || !tables.every((t) => typeof t === 'string')) throw new HttpError(400, 'body must be a JSON list of table names');
          this.closedConnections.push(tables as string[]);
          return reply(tables);
        },
      },
      post(`${INFO}/getChoiceInfo`, async (body) => reply((await this.store.read(text(body, 'filePath'), text(body, 'stuId'), text(body, 'paperId'))).choices)),
      post(`${INFO}/getButtonInfo`, async (body) => reply((await this.store.read(text(body, 'filePath'), text(body, 'stuId'), text(body, 'paperId'))).opened)),
      ...(['edge', 'email'] as const).map((kind) =>
        post(`${INFO}/get${kind === 'edge' ? 'Edge' : 'Email'}DummyInfo`, async (body) => {
          const dummies = await this.store.dummiesUnder(text(body, 'filePath'), text(body, 'stuId'), text(body, 'paperId'));
          return reply(dummies.filter((d) => d.kind === kind));
        }),
      ),
    ];
  }

  private controlRoutes(): Route[] {
    return [
      {
        method: 'POST',
        path: '/watch',
        handler: (ctx) => {
          const body = ctx.json<{ channel?: unknown; text?: unknown; clear?: unknown }>();
          if (body.channel !== 'usb' && body.channel !== 'file') throw new HttpError(400, 'channel must be "usb" or "file"');
          const sent = typeof body.text === 'string' ? this.watch.send(body.channel, body.text) : this.signal(body.channel, body.clear === true);
          return { body: { sent } };
        },
      },
      { method: 'GET', path: '/state', handler: () => ({ body: { closedConnections: this.closedConnections, roots: Object.fromEntries(this.roots), watchers: { usb: this.watch.openCount('usb'), file: this.watch.openCount('file') } } }) },
    ];
  }
}

async function withPathErrors(work: () => Promise<Reply>): Promise<Reply> {
  try {
    return await work();
  } catch (error) {
    if (error instanceof DrivePathError || error instanceof UnusableIdError) throw new HttpError(400, error.message);
    throw error;
  }
}

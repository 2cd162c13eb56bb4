import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import type { Catalogue } from '../data/catalogue.js';
import { CONSOLE_AREAS } from '../console/areas/index.js';
import { consoleRoutes } from '../console/routes/index.js';
import { ConsoleState } from '../console/state.js';
import type { ConsoleSettings } from '../console/settings.js';
import { DEFAULT_ALLOWED_ORIGINS } from '../http/cors.js';
import { HttpDouble } from '../http/double.js';
import { DoubleFacade } from '../http/doubleFacade.js';
import { HttpError } from '../http/types.js';
import { AttemptBook, type Attempt } from './attempts.js';
import { envelopeErrorReply } from './envelope.js';
import { inTheExamFrame, type ExamPushContent } from './examPush.js';
import { ExamSocketHub } from './examSocket.js';
import { ExamTime } from './examTime.js';
import { authRoutes } from './routes/auth.js';
import { examRoutes } from './routes/exam.js';
import { fileRoutes } from './routes/files.js';
import { listRoutes } from './routes/lists.js';
import { serverControlRoutes } from './control.js';
import { DEFAULT_SESSION_TIMES, SessionBook, type SessionTimes } from './sessions.js';
import type { ServerSettings, ServerState } from './state.js';

export const EXAM_SERVER_PORT = 48080;

export interface ExamServerOptions {
  catalogue: Catalogue;
  /** 0 picks a free port. */
  port?: number;
  /** Folder for uploaded archives; default: a new temporary folder. */
  storageDir?: string;
  allowedOrigins?: string[];
  loginMode?: string;
  singleSession?: boolean;
  sessionTimes?: SessionTimes;
  /** The console's switches (captcha, upload limit); defaults otherwise. */
  consoleSettings?: Partial<ConsoleSettings>;
}

/** Names an attempt: its id, or a student's user name (that student's latest attempt). */
export type AttemptSelector = number | string;

export const SERVER_CORS_HEADERS = ['authorization', 'tenant-id', 'content-type', 'cache-control', 'pragma'];

export class ExamServer extends DoubleFacade {

  private constructor(readonly state: ServerState) {
    super();
  }

  static async start(options: ExamServerOptions): Promise<ExamServer> {
    const storageDir = options.storageDir ?? (await fs.mkdtemp(path.join(os.tmpdir(), 'examroom-server-')));
    const allowedOrigins = options.allowedOrigins ?? DEFAULT_ALLOWED_ORIGINS;
    const attempts = new AttemptBook();
    const greeter: { time?: ExamTime } = {};
    const hub = new ExamSocketHub(attempts, allowedOrigins, (attempt, socket) => greeter.time?.greet(attempt, socket));
    const time = (greeter.time = new ExamTime(attempts, hub));
    const state: ServerState = {
      catalogue: options.catalogue,
      sessions: new SessionBook(options.sessionTimes ?? DEFAULT_SESSION_TIMES),
      attempts,
      hub,
      time,
      settings: { loginMode: options.loginMode ?? '2', singleSession: options.singleSession ?? false },
      storageDir,
      console: new ConsoleState(options.catalogue, options.consoleSettings),
      baseUrl: () => server.double.url,
    };
    for (const area of CONSOLE_AREAS) {
      const handler = area.sockets?.(state);
      if (handler) hub.addTokenHandler(handler);
    }
    const server = new ExamServer(state);
    server.double = new HttpDouble({
      name: 'exam server',
      port: options.port ?? EXAM_SERVER_PORT,
      // Credentialed too: the console's rich-text editor uploads pictures with credentials.
      cors: {
        allowedOrigins,
        allowedHeaders: SERVER_CORS_HEADERS,
        allowedMethods: ['GET', 'POST', 'PUT', 'DELETE', 'OPTIONS'],
        allowCredentials: true,
      },
      routes: [...authRoutes(state), ...listRoutes(state), ...examRoutes(state), ...fileRoutes(state), ...consoleRoutes(state)],
      errorReply: envelopeErrorReply,
      controlRoutes: serverControlRoutes(server),
      upgrade: (req, socket, head) => {
        if (!hub.upgrade(req, socket, head)) socket.end('HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n');
      },
    });
    await server.double.start();
    time.ticker.start();
    return server;
  }

  get settings(): ServerSettings {
    return this.state.settings;
  }

  get sessions(): SessionBook {
    return this.state.sessions;
  }

  /** The exam clock: pause it and tick by hand in tests, or change its speed. */
  get clock() {
    return this.state.time.ticker;
  }

  attempts(): Attempt[] {
    return this.state.attempts.all();
  }

  attempt(selector: AttemptSelector): Attempt {
    const { attempts, catalogue } = this.state;
    if (typeof selector === 'number') {
      const found = attempts.byId(selector);
      if (!found) throw new HttpError(404, `no attempt ${selector}`);
      return found;
    }
    const student = catalogue.students.find((s) => s.username === selector);
    if (!student) throw new HttpError(404, `no student "${selector}"`);
    const found = attempts.unfinished(student.id) ?? attempts.all().filter((a) => a.studentId === student.id).at(-1);
    if (!found) throw new HttpError(404, `student "${selector}" has no attempt`);
    return found;
  }

  /** Sends any text frame (malformed ones too) on the attempt's exam sockets; the sockets reached. */
  pushFrame(selector: AttemptSelector, frame: string): number {
    return this.state.hub.send(this.attempt(selector).id, frame);
  }

  /** Sends an "InTheExam" push with the attempt's current clock and the given fields over it. */
  push(selector: AttemptSelector, content: ExamPushContent): number {
    const attempt = this.attempt(selector);
    return this.state.hub.send(attempt.id, inTheExamFrame({ ...this.state.time.stateOf(attempt), ...content }));
  }

  requestUpload(selector: AttemptSelector): number {
    return this.push(selector, { upload: 0 });
  }

  /** Pushes the end signal now, whatever the clock says. */
  endExam(selector: AttemptSelector): number {
    const attempt = this.attempt(selector);
    attempt.endSignalled = true;
    return this.push(attempt.id, { endStatus: 0 });
  }

  /** Drops the exam sockets of the attempt as a lost connection would. */
  dropSockets(selector: AttemptSelector): number {
    return this.state.hub.drop(this.attempt(selector).id);
  }

  openSockets(selector: AttemptSelector): number {
    return this.state.hub.openCount(this.attempt(selector).id);
  }

  setRemaining(selector: AttemptSelector, seconds: number): void {
    if (!(Number.isInteger(seconds) && seconds >= 0)) throw new HttpError(400, `remaining seconds must be a whole number >= 0, got ${seconds}`);
    const attempt = this.attempt(selector);
    attempt.remainingSeconds = seconds;
    attempt.endSignalled = false;
  }

  async stop(): Promise<void> {
    this.state.time.ticker.stop();
    this.state.hub.closeAll();
    await this.double.stop();
  }
}

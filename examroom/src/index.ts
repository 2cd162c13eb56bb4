import fs from 'node:fs/promises';
import { Agent, AGENT_PORT, type RunningApp } from './agent/agentServer.js';
import { Catalogue } from './data/catalogue.js';
import { DEV_JUDGE_PASSWORD, Judge, JUDGE_PORT } from './judge/judgeServer.js';
import { EXAM_SERVER_PORT, ExamServer } from './server/examServer.js';
import type { SessionTimes } from './server/sessions.js';
import type { ConsoleSettings } from './console/settings.js';

export { Agent, Catalogue, ExamServer, Judge };
export { AGENT_PORT, EXAM_SERVER_PORT, JUDGE_PORT, DEV_JUDGE_PASSWORD };
export { mapDrivePath, DrivePathError } from './paths/drive.js';
export { defaultDriveRoot } from './settings.js';
export { inTheExamFrame, clockText, type ExamPushContent } from './server/examPush.js';
export type { FaultRule, FaultAction } from './control/faults.js';
export type { LoggedRequest } from './control/log.js';
export type { RunningApp, ConsoleSettings };

export interface ExamRoomOptions {
  /** Sandbox folder that stands for the PC's drives (D:\… → <driveRoot>/D/…). */
  driveRoot: string;
  /** Basic-auth password of the local judge (user "exam"). */
  judgePassword?: string;
  /** Ports; 0 picks a free one. Default: the fixed ports 48080, 48081, 48082. */
  ports?: { server?: number; agent?: number; judge?: number };
  /** Folder for the server's uploaded archives; default: a new temporary folder. */
  storageDir?: string;
  allowedOrigins?: string[];
  loginMode?: string;
  singleSession?: boolean;
  sessionTimes?: SessionTimes;
  runningApps?: RunningApp[];
  /** The console's switches (captcha on, its key, upload limit). */
  consoleSettings?: Partial<ConsoleSettings>;
}

export interface ExamRoom {
  server: ExamServer;
  agent: Agent;
  judge: Judge;
  catalogue: Catalogue;
  driveRoot: string;
  judgePassword: string;
  stop(): Promise<void>;
}

/** Starts the three doubles on loopback; a failure to start one stops those already running. */
export async function startExamRoom(options: ExamRoomOptions): Promise<ExamRoom> {
  await fs.mkdir(options.driveRoot, { recursive: true });
  const catalogue = await Catalogue.create();
  const judgePassword = options.judgePassword ?? DEV_JUDGE_PASSWORD;
  const started: Array<{ stop(): Promise<void> }> = [];
  try {
    const server = await ExamServer.start({
      catalogue,
      port: options.ports?.server ?? EXAM_SERVER_PORT,
      ...(options.storageDir ? { storageDir: options.storageDir } : {}),
      ...(options.allowedOrigins ? { allowedOrigins: options.allowedOrigins } : {}),
      ...(options.loginMode ? { loginMode: options.loginMode } : {}),
      ...(options.singleSession !== undefined ? { singleSession: options.singleSession } : {}),
      ...(options.sessionTimes ? { sessionTimes: options.sessionTimes } : {}),
      ...(options.consoleSettings ? { consoleSettings: options.consoleSettings } : {}),
    });
    started.push(server);
    const judge = await Judge.start({
      port: options.ports?.judge ?? JUDGE_PORT,
      driveRoot: options.driveRoot,
      password: judgePassword,
      paperKeys: catalogue,
      ...(options.allowedOrigins ? { allowedOrigins: options.allowedOrigins } : {}),
    });
    started.push(judge);
    const agent = await Agent.start({
      port: options.ports?.agent ?? AGENT_PORT,
      driveRoot: options.driveRoot,
      judgeUrl: judge.url,
      ...(options.allowedOrigins ? { allowedOrigins: options.allowedOrigins } : {}),
      ...(options.runningApps ? { runningApps: options.runningApps } : {}),
    });
    started.push(agent);
    return {
      server,
      agent,
      judge,
      catalogue,
      driveRoot: options.driveRoot,
      judgePassword,
      stop: async () => {
        await Promise.all([agent.stop(), judge.stop(), server.stop()]);
      },
    };
  } catch (error) {
    await Promise.allSettled(started.map((s) => s.stop()));
    throw error;
  }
}

import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { DEFAULT_ALLOWED_ORIGINS } from '../http/cors.js';
import { HttpDouble } from '../http/double.js';
import { DoubleFacade } from '../http/doubleFacade.js';
import { HttpError, type Reply, type RequestContext, type Route } from '../http/types.js';
import { DrivePathError, mapDrivePath, parseDrivePath, trimWindowsPath } from '../paths/drive.js';
import { extractZip, zipDirectory } from '../shared/zip.js';
import { isSafeFileName, localFileName } from './naming.js';
import { first, parseRawQuery } from './rawQuery.js';

export const AGENT_PORT = 48081;

/** The archive name with which the client asks for a workspace to be restored. */
export const RESTORE_ARCHIVE_NAME = 'temp.zip';

/** Application names the client passes to /start. */
export const KNOWN_APPLICATIONS = ['Dev-C++', 'WPS', 'navicat', 'edge', 'Edge', 'photoshop'];

/** A running program as /allapps reports it: a text or a record with `message` or `name`. */
export type RunningApp = string | { name?: string; message?: string };

export interface StartedApp {
  path: string;
  file: string | undefined;
  dbName: string | undefined;
  filepath: string | undefined;
  time: string;
}

export interface AgentOptions {
  port?: number;
  driveRoot: string;
  /** Address of the local judge, which /openjudgement checks is up. */
  judgeUrl: string;
  allowedOrigins?: string[];
  runningApps?: RunningApp[];
}

export const DEFAULT_CHECK_ENTRIES = ['Dev-C++:True', 'WPS:True', 'Navicat:True', 'Edge:True', 'Photoshop:True'];

function programName(app: RunningApp): string {
  if (typeof app === 'string') return app;
  return app.message || app.name || JSON.stringify(app) || '';
}

const reply = (data: unknown, status = 200): Reply => ({ status, body: { data } });

/**
 * The local agent. It starts nothing real: the running programs are a list that tests and the
 * demo set, and /start only records what would have been opened. Files are real: downloads land
 * in the sandbox drive, and packing writes a real archive.
 */
export class Agent extends DoubleFacade {
  running: RunningApp[];
  checkEntries: string[] | null = [...DEFAULT_CHECK_ENTRIES];
  ipv4 = '127.0.0.1';
  /** Application names whose start is refused (as when the program is missing). */
  unstartable = new Set<string>();
  readonly started: StartedApp[] = [];
  readonly services = { screen: false, key: false };
  readonly serviceCalls: string[] = [];

  private constructor(private readonly options: AgentOptions) {
    super();
    this.running = [...(options.runningApps ?? ['explorer.exe', 'kestrova'])];
  }

  static async start(options: AgentOptions): Promise<Agent> {
    const agent = new Agent(options);
    agent.double = new HttpDouble({
      name: 'local agent',
      port: options.port ?? AGENT_PORT,
      cors: { allowedOrigins: options.allowedOrigins ?? DEFAULT_ALLOWED_ORIGINS, allowedHeaders: ['content-type'], allowedMethods: ['GET', 'POST', 'OPTIONS'] },
      routes: agent.routes(),
      errorReply: (error) => ({ status: error.envelopeCode !== undefined ? 200 : error.status, body: { data: error.message } }),
      controlRoutes: agent.controlRoutes(),
    });
    await agent.double.start();
    return agent;
  }

  setRunningApps(apps: RunningApp[]): void {
    this.running = [...apps];
  }

  stop(): Promise<void> {
    return this.double.stop();
  }

  /** Maps a Windows path; a path the sandbox cannot take is the caller's error (400). */
  private map(windowsPath: string | undefined, name: string): string {
    if (!windowsPath) throw new HttpError(400, `missing parameter ${name}`);
    try {
      return mapDrivePath(this.options.driveRoot, windowsPath);
    } catch (error) {
      if (error instanceof DrivePathError) throw new HttpError(400, `${name}: ${error.message}`);
      throw error;
    }
  }

  private routes(): Route[] {
    const q = (ctx: RequestContext, ...names: string[]) => parseRawQuery(ctx.rawQuery, names);
    return [
      { method: 'GET', path: '/start', handler: (ctx) => this.startApp(q(ctx, 'file', 'path', 'dbName', 'filepath')) },
      {
        method: 'GET',
        path: '/check',
        handler: (ctx) => {
          const query = q(ctx, 'ip', 'taskId');
          if (first(query, 'ip') === undefined) throw new HttpError(400, 'missing parameter ip');
          return reply(this.checkEntries === null ? '' : JSON.stringify(this.checkEntries));
        },
      },
      { method: 'GET', path: '/allapps', handler: () => reply(JSON.stringify(this.running)) },
      {
        method: 'GET',
        path: '/stopallapps',
        handler: (ctx) => {
          const names = new Set((q(ctx, 'app').get('app') ?? []).map((n) => n.toLowerCase()));
          const stopped = this.running.filter((app) => names.has(programName(app).toLowerCase()));
          this.running = this.running.filter((app) => !names.has(programName(app).toLowerCase()));
          return reply(stopped.map(programName));
        },
      },
      { method: 'GET', path: '/openjudgement', handler: (ctx) => this.openJudgement(q(ctx, 'exepath', 'workingdirectory', 'type', 'ip')) },
      { method: 'GET', path: '/getipv4address', handler: () => reply(this.ipv4) },
      { method: 'POST', path: '/downloadfiles', handler: (ctx) => this.download(q(ctx, 'folderPath', 'filesurl', 'filename')) },
      { method: 'POST', path: '/zipfiles', handler: (ctx) => this.zip(first(q(ctx, 'sourceDir'), 'sourceDir')) },
      ...(['screen', 'key'] as const).flatMap((service) =>
        (['start', 'stop'] as const).map((action) => ({
          method: 'GET',
          path: `/${service}/${action}`,
          handler: () => {
            this.services[service] = action === 'start';
            this.serviceCalls.push(`${service}/${action}`);
            return reply('success');
          },
        })),
      ),
    ];
  }

  private async startApp(query: Map<string, string[]>): Promise<Reply> {
    const app = first(query, 'path');
    if (!app || !KNOWN_APPLICATIONS.includes(app)) throw new HttpError(400, `unknown application: ${app ?? '(none)'}`);
    if (this.unstartable.has(app)) throw new HttpError(500, `${app} 无法启动`);
    const file = first(query, 'file');
    if (app === 'navicat') {
      if (!first(query, 'dbName')) throw new HttpError(400, 'navicat needs dbName');
    } else {
      const mapped = this.map(file, 'file');
      try {
        await fs.stat(mapped);
      } catch {
        throw new HttpError(404, `文件不存在：${file ?? ''}`);
      }
    }
    this.started.push({ path: app, file, dbName: first(query, 'dbName'), filepath: first(query, 'filepath'), time: new Date().toISOString() });
    return reply('success');
  }

  private async openJudgement(query: Map<string, string[]>): Promise<Reply> {
    const exepath = first(query, 'exepath') ?? '';
    const workdir = first(query, 'workingdirectory') ?? '';
    if (!/[\\/]judgement[\\/]judgement\.exe$/i.test(exepath)) return reply(`判分程序路径不正确：${exepath}`);
    if (!/[\\/]judgement[\\/]?$/i.test(workdir)) return reply(`判分程序工作目录不正确：${workdir}`);
    if (first(query, 'type') !== '2') return reply(`不支持的启动类型：${first(query, 'type') ?? ''}`);
    const up = await probe(this.options.judgeUrl);
    return reply(up === true ? 'success' : `判分服务启动失败：${up}`);
  }

  private async download(query: Map<string, string[]>): Promise<Reply> {
    const folderPath = first(query, 'folderPath');
    const folder = this.map(folderPath, 'folderPath');
    const url = first(query, 'filesurl') ?? '';
    if (!/^https?:\/\//i.test(url)) throw new HttpError(400, `filesurl must be an http(s) address: "${url}"`);
    const fileName = first(query, 'filename') ?? '';
    const restore = fileName === RESTORE_ARCHIVE_NAME;
    const name = restore ? RESTORE_ARCHIVE_NAME : localFileName(url, fileName);
    if (!isSafeFileName(name)) throw new HttpError(400, `unusable file name: "${name}"`);
    let response: Response;
    try {
      response = await fetch(url);
    } catch (error) {
      throw new HttpError(502, `下载失败：${url}：${(error as Error).message}`);
    }
    if (!response.ok) throw new HttpError(502, `下载失败：HTTP ${response.status}：${url}`);
    const data = Buffer.from(await response.arrayBuffer());
    await fs.mkdir(folder, { recursive: true });
    const target = path.join(folder, name);
    await fs.writeFile(`${target}.partial`, data);
    await fs.rename(`${target}.partial`, target);
    if (!restore) return reply(`${trimWindowsPath(folderPath!)}\\${name}`);
    try {
      const extracted = await extractZip(target, folder);
      return reply({ folder: trimWindowsPath(folderPath!), extracted });
    } catch (error) {
      throw new HttpError(500, `解压失败：${(error as Error).message}`);
    } finally {
      await fs.rm(target, { force: true });
    }
  }

  private async zip(sourceDir: string | undefined): Promise<Reply> {
    const source = this.map(sourceDir, 'sourceDir');
    const root = trimWindowsPath(sourceDir!);
    if (parseDrivePath(root).parts.length === 0) throw new HttpError(400, `cannot pack a whole drive: ${sourceDir!}`);
    const stat = await fs.stat(source).catch(() => undefined);
    if (!stat?.isDirectory()) throw new HttpError(404, `目录不存在：${sourceDir!}`);
    const archivePath = `${root}.zip`;
    await zipDirectory(source, this.map(archivePath, 'sourceDir'));
    return reply(archivePath);
  }

  private controlRoutes(): Route[] {
    return [
      { method: 'GET', path: '/state', handler: () => ({ body: { running: this.running, started: this.started, services: this.services, serviceCalls: this.serviceCalls, checkEntries: this.checkEntries, ipv4: this.ipv4, unstartable: [...this.unstartable] } }) },
      {
        method: 'PUT',
        path: '/apps',
        handler: (ctx) => {
          const running = ctx.json<{ running?: unknown }>().running;
          if (!Array.isArray(running)) throw new HttpError(400, 'give {"running": [names or {name|message}]}');
          this.setRunningApps(running as RunningApp[]);
          return { body: { running: this.running } };
        },
      },
      {
        method: 'PUT',
        path: '/check',
        handler: (ctx) => {
          const entries = ctx.json<{ entries?: unknown }>().entries;
          if (entries !== null && !Array.isArray(entries)) throw new HttpError(400, 'give {"entries": ["Name:True", …] | null}');
          this.checkEntries = entries === null ? null : (entries as unknown[]).map(String);
          return { body: { entries: this.checkEntries } };
        },
      },
      {
        method: 'PUT',
        path: '/ipv4',
        handler: (ctx) => {
          this.ipv4 = String(ctx.json<{ address?: unknown }>().address ?? '');
          return { body: { address: this.ipv4 } };
        },
      },
      {
        method: 'PUT',
        path: '/unstartable',
        handler: (ctx) => {
          const apps = ctx.json<{ apps?: unknown }>().apps;
          if (!Array.isArray(apps)) throw new HttpError(400, 'give {"apps": [application names]}');
          this.unstartable = new Set(apps.map(String));
          return { body: { apps: [...this.unstartable] } };
        },
      },
    ];
  }
}

/** True when something answers HTTP at the address; else the reason. */
function probe(url: string): Promise<true | string> {
  return new Promise((resolve) => {
    const req = http.get(url, (res) => {
      res.resume();
      resolve(true);
    });
    req.setTimeout(3000, () => req.destroy(new Error('no answer within 3 s')));
    req.on('error', (error) => resolve(error.message));
  });
}

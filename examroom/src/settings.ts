import os from 'node:os';
import path from 'node:path';
import { DEV_JUDGE_PASSWORD } from './judge/judgeServer.js';

/** The application identifier under which the host keeps its data. */
export const APP_IDENTIFIER = 'com.morvath.app';

/** Default sandbox drive root, the same folder the host uses when its settings name none. */
export function defaultDriveRoot(env: NodeJS.ProcessEnv = process.env): string {
  const dataHome = env.XDG_DATA_HOME && path.isAbsolute(env.XDG_DATA_HOME) ? env.XDG_DATA_HOME : path.join(os.homedir(), '.local', 'share');
  return path.join(dataHome, APP_IDENTIFIER, 'drives');
}

export { DEV_JUDGE_PASSWORD };

import { DEV_JUDGE_PASSWORD, defaultDriveRoot } from '../settings.js';

export interface StartArgs {
  driveRoot: string;
  judgePassword: string;
  loginMode: string;
  storageDir: string | undefined;
}

export const USAGE = `usage: npm --prefix examroom start -- [--drive-root DIR] [--judge-password TEXT] [--login-mode 1|2|3|4] [--storage-dir DIR]

  --drive-root      folder that stands for the PC's drives (D:\\… → DIR/D/…)
                    default: $XDG_DATA_HOME/com.morvath.app/drives or ~/.local/share/com.morvath.app/drives
  --judge-password  Basic-auth password of the local judge (user "exam"); default: ${DEV_JUDGE_PASSWORD}
  --login-mode      fields the login page asks for: 1 考号+姓名, 2 考号+密码 (default), 4 身份证+密码, other: 考号 only
  --storage-dir     folder for uploaded answer archives; default: a new temporary folder`;

export class ArgsError extends Error {}

export function parseStartArgs(argv: string[], env: NodeJS.ProcessEnv = process.env): StartArgs {
  const args: StartArgs = { driveRoot: defaultDriveRoot(env), judgePassword: DEV_JUDGE_PASSWORD, loginMode: '2', storageDir: undefined };
  for (let i = 0; i < argv.length; i++) {
    const flag = argv[i]!;
    const [name, inline] = flag.includes('=') ? [flag.slice(0, flag.indexOf('=')), flag.slice(flag.indexOf('=') + 1)] : [flag, undefined];
    const value = () => {
      const v = inline ?? argv[++i];
      if (v === undefined || v === '') throw new ArgsError(`${name} needs a value`);
      return v;
    };
    switch (name) {
      case '--drive-root':
        args.driveRoot = value();
        break;
      case '--judge-password':
        args.judgePassword = value();
        break;
      case '--login-mode':
        args.loginMode = value();
        break;
      case '--storage-dir':
        args.storageDir = value();
        break;
      default:
        throw new ArgsError(`unknown option: ${flag}`);
    }
  }
  return args;
}

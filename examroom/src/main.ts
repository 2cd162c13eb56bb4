import { ArgsError, parseStartArgs, USAGE } from './cli/args.js';
import { CONSOLE_HELP, startConsole } from './cli/console.js';
import { describeConsoleAccounts } from './console/accounts.js';
import { describeLogin } from './data/people.js';
import { startExamRoom } from './index.js';

async function main(): Promise<void> {
  if (process.argv.includes('--help') || process.argv.includes('-h')) {
    console.log(USAGE);
    return;
  }
  const args = parseStartArgs(process.argv.slice(2));
  const room = await startExamRoom({
    driveRoot: args.driveRoot,
    judgePassword: args.judgePassword,
    loginMode: args.loginMode,
    ...(args.storageDir ? { storageDir: args.storageDir } : {}),
  });
  const { catalogue } = room;
  const lines = [
    'Exam room running (loopback only):',
    `  exam server  ${room.server.url}   (REST under /admin-api, exam WebSocket /infra/ws)`,
    `  local agent  ${room.agent.url}`,
    `  local judge  ${room.judge.url}   (Basic auth: user "exam", password "${room.judgePassword}")`,
    `  drive root   ${room.driveRoot}`,
    '',
    'On the login page:',
    '  设置服务器IP → type 127.0.0.1 (scheme http://) → 保存   (becomes http://127.0.0.1:48080; the school is looked up)',
    `  the school (考点) is "${catalogue.tenants[0]!.name}"; login mode ${args.loginMode}`,
    '',
    'Sample accounts:',
    ...catalogue.studentsOf(catalogue.tenants[0]!.id).map((s) => `  ${describeLogin(args.loginMode, s)}`),
    `  debug school "${catalogue.tenants[1]!.name}": ${catalogue.studentsOf(catalogue.tenants[1]!.id).map((s) => describeLogin(args.loginMode, s)).join('; ')}`,
    `  forced-logout administrator password: ${catalogue.adminPassword}`,
    '',
    `Console accounts (school "${catalogue.tenants[0]!.name}"; user name and password under every login mode):`,
    ...describeConsoleAccounts(),
    '',
    'Tasks: 正式考试 T101 (all question types, monitoring on, exam password 8888), 练习任务 T102 (two papers),',
    '       冲刺任务 T103, 自主训练 T104–T107; the wrong-answer book holds entries for 2024001.',
    '',
    CONSOLE_HELP,
  ];
  console.log(lines.join('\n'));
  // The room's SMS gateway "delivers" codes here, where the person trying the sign-in pages reads them.
  room.server.state.console.sms.onSend((sms) => console.log(`[SMS] ${sms.mobile}: 验证码 ${sms.code} (scene ${sms.scene})`));
  const rl = startConsole(room, process.stdin, process.stdout);
  const shutdown = () => {
    rl.close();
    void room.stop().then(() => process.exit(0));
  };
  process.on('SIGINT', shutdown);
  process.on('SIGTERM', shutdown);
}

main().catch((error: unknown) => {
  if (error instanceof ArgsError) {
    console.error(`${error.message}\n\n${USAGE}`);
    process.exit(2);
  }
  console.error(`exam room failed to start: ${error instanceof Error ? error.message : String(error)}`);
  process.exit(1);
});

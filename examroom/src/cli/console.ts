import readline from 'node:readline';
import type { ExamRoom } from '../index.js';

export const CONSOLE_HELP = `commands (type while the exam room runs):
  end <user>            push the end signal to the user's exam (automatic submission)
  upload <user>         ask the user's client for a silent upload
  time <user> <sec>     set the remaining time of the user's exam
  drop <user>           drop the user's exam WebSocket
  apps <a,b,…>          set the running programs the agent reports (empty: none)
  usb on|off            USB-storage alert on the judge's /usb socket
  share on|off          file-sharing alert on the judge's /file socket
  attempts              list exam attempts
  help                  this text`;

/** Lets the person running the demo steer the doubles from the terminal. */
export function startConsole(room: ExamRoom, input: NodeJS.ReadableStream, output: NodeJS.WritableStream): readline.Interface {
  const rl = readline.createInterface({ input, terminal: false });
  const say = (text: string) => output.write(`${text}\n`);
  rl.on('line', (line) => {
    const [command, ...rest] = line.trim().split(/\s+/);
    try {
      switch (command) {
        case '':
        case undefined:
          return;
        case 'end':
          return say(`end signal sent to ${room.server.endExam(rest[0] ?? '')} socket(s)`);
        case 'upload':
          return say(`upload request sent to ${room.server.requestUpload(rest[0] ?? '')} socket(s)`);
        case 'time':
          room.server.setRemaining(rest[0] ?? '', Number(rest[1]));
          return say(`remaining time set to ${rest[1]} s`);
        case 'drop':
          return say(`dropped ${room.server.dropSockets(rest[0] ?? '')} socket(s)`);
        case 'apps':
          room.agent.setRunningApps((rest.join(' ') || '').split(',').map((s) => s.trim()).filter(Boolean));
          return say(`running programs: ${JSON.stringify(room.agent.running)}`);
        case 'usb':
        case 'share':
          return say(`sent to ${room.judge.signal(command === 'usb' ? 'usb' : 'file', rest[0] === 'off')} socket(s)`);
        case 'attempts':
          return say(
            room.server
              .attempts()
              .map((a) => `#${a.id} student ${a.studentId} task ${a.taskId} paper ${a.paperId} ${a.status} remaining ${a.remainingSeconds}s uploads ${a.archives.length}`)
              .join('\n') || '(no attempts)',
          );
        case 'help':
          return say(CONSOLE_HELP);
        default:
          return say(`unknown command "${command}"; type help`);
      }
    } catch (error) {
      say(`error: ${(error as Error).message}`);
    }
  });
  return rl;
}

// A network of its own for a test: a Linux network namespace joined to this
// machine by a veth pair with addresses from a private test range, so that a
// server started in it is reached over a real interface, not over loopback.
// Needs root (iproute2's `ip netns`).

import { spawn } from 'node:child_process';
import { runTool } from './tools.mjs';
import { WaitAborted, waitFor, withDeadline } from './wait.mjs';

async function ip(args) {
  const result = await runTool('ip', args);
  if (result.code !== 0) {
    const error = new Error(`ip ${args.join(' ')} exited with ${result.code}: ${result.stderr.trim()}`);
    error.stderr = result.stderr;
    throw error;
  }
  return result.stdout;
}

/**
 * Whether this process may create network namespaces: { permitted: true } or
 * { permitted: false, reason }. Tries for real with a throw-away namespace;
 * failures other than a missing permission are thrown.
 */
export async function networkNamespacePermission() {
  if (typeof process.getuid === 'function' && process.getuid() !== 0) {
    return { permitted: false, reason: `network namespaces need root; this runs as uid ${process.getuid()}` };
  }
  const probe = `kestrova-probe-${process.pid}`;
  try {
    await ip(['netns', 'add', probe]);
  } catch (error) {
    if (/Operation not permitted|Permission denied|No such file or directory|not supported/i.test(error.stderr ?? '')) {
      return { permitted: false, reason: `ip netns is not permitted here: ${error.stderr.trim()}` };
    }
    throw error;
  }
  await ip(['netns', 'del', probe]);
  return { permitted: true };
}

/**
 * Creates the namespace `name` with a veth pair: this side gets `hostAddress`,
 * the namespace's side `namespaceAddress`, both with `prefixLength`; the
 * namespace's loopback is brought up too. Every step that succeeded is undone
 * by `remove()`, also after a failure half-way (then the error is thrown after
 * the clean-up). Interface names are at most 15 characters.
 */
export async function createNetworkNamespace({ name, hostInterface, namespaceInterface, hostAddress, namespaceAddress, prefixLength }) {
  const undo = [];
  const remove = async () => {
    const errors = [];
    while (undo.length > 0) {
      try {
        await undo.pop()();
      } catch (error) {
        errors.push(error);
      }
    }
    if (errors.length > 0) {
      throw new AggregateError(errors, `cannot remove the network namespace ${name}: ${errors.map((error) => error.message).join('; ')}`);
    }
  };
  try {
    await ip(['netns', 'add', name]);
    undo.push(() => ip(['netns', 'del', name]));
    await ip(['link', 'add', hostInterface, 'type', 'veth', 'peer', 'name', namespaceInterface]);
    // Deleting one end of a pair deletes both, wherever the other end is;
    // once the namespace is gone the pair is gone with it.
    undo.push(async () => {
      if ((await runTool('ip', ['link', 'show', hostInterface])).code === 0) {
        await ip(['link', 'del', hostInterface]);
      }
    });
    await ip(['link', 'set', namespaceInterface, 'netns', name]);
    await ip(['addr', 'add', `${hostAddress}/${prefixLength}`, 'dev', hostInterface]);
    await ip(['link', 'set', hostInterface, 'up']);
    await ip(['netns', 'exec', name, 'ip', 'addr', 'add', `${namespaceAddress}/${prefixLength}`, 'dev', namespaceInterface]);
    await ip(['netns', 'exec', name, 'ip', 'link', 'set', namespaceInterface, 'up']);
    await ip(['netns', 'exec', name, 'ip', 'link', 'set', 'lo', 'up']);
  } catch (error) {
    await remove().catch((cleanUp) => {
      error.message += `; and then: ${cleanUp.message}`;
    });
    throw error;
  }
  return {
    name,
    hostAddress,
    namespaceAddress,
    /**
     * Starts `command` with `args` inside the namespace. Returns { child, lines,
     * waitForLine(predicate, what), stop() }: `lines` are the lines it printed
     * so far, parsed as JSON (a line that is not JSON as { text }).
     */
    async start(command, args) {
      const child = spawn('ip', ['netns', 'exec', name, command, ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
      const lines = [];
      const errors = [];
      let pending = '';
      let exitStatus = null;
      child.stdout.setEncoding('utf8');
      child.stdout.on('data', (chunk) => {
        pending += chunk;
        const complete = pending.split('\n');
        pending = complete.pop();
        for (const line of complete.filter(Boolean)) {
          try {
            lines.push(JSON.parse(line));
          } catch {
            lines.push({ text: line });
          }
        }
      });
      child.stderr.on('data', (chunk) => errors.push(chunk));
      const exited = new Promise((resolve) => child.once('exit', (code, signal) => {
        exitStatus = signal ?? code;
        resolve(exitStatus);
      }));
      await new Promise((resolve, reject) => {
        child.once('spawn', resolve);
        child.once('error', (error) => reject(new Error(`cannot start ${command} in ${name}: ${error.message}`)));
      });
      return {
        child,
        lines,
        waitForLine(predicate, what) {
          return waitFor(what, () => {
            if (exitStatus !== null) {
              throw new WaitAborted(`${command} exited (${exitStatus}): ${Buffer.concat(errors).toString().trim()}`);
            }
            return lines.find(predicate) ?? null;
          });
        },
        async stop() {
          if (exitStatus === null) {
            child.kill('SIGTERM');
            await withDeadline(`${command} in ${name} to exit`, exited, 10_000);
          }
        },
      };
    },
    remove,
  };
}

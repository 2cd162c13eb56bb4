// Reads and drives X11 windows through xprop, xwininfo and xdotool.

import { runTool, runToolOk } from './tools.mjs';

function requireDisplay() {
  if (!process.env.DISPLAY) {
    throw new Error('DISPLAY is not set: the system tests need an X server (see scripts/run-system-tests.sh)');
  }
}

/** Window ids are handled as numbers; this prints one the way X tools do. */
export function hexId(id) {
  return `0x${id.toString(16)}`;
}

/**
 * Parses one line of `xprop -notype` output. Returns null when the property is
 * absent, an array of numbers for WINDOW values, and otherwise an array of the
 * comma-separated items (texts unquoted, numbers as numbers, atoms as names).
 */
export function parsePropertyLine(line, name) {
  const rest = line.slice(name.length);
  if (/^:\s+not found\./.test(rest) || rest.includes('no such atom')) {
    return null;
  }
  const windows = rest.match(/^: window id # ?(.*)$/);
  if (windows) {
    return windows[1].split(',').map((item) => item.trim()).filter((item) => item !== '').map((item) => Number.parseInt(item, 16));
  }
  const equals = rest.indexOf('=');
  if (equals < 0) {
    throw new Error(`unexpected xprop output for ${name}: ${line}`);
  }
  const value = rest.slice(equals + 1).trim();
  if (value === '') {
    return [];
  }
  if (value.startsWith('"')) {
    return [...value.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((match) => JSON.parse(`"${match[1]}"`));
  }
  return value.split(',').map((item) => item.trim()).map((item) => (/^(0x[0-9a-f]+|\d+)$/i.test(item) ? Number(item) : item));
}

/** The property `name` of window `id` ('root' for the root window); null when absent or when the window is gone. */
export async function property(id, name) {
  requireDisplay();
  const target = id === 'root' ? ['-root'] : ['-id', hexId(id)];
  const result = await runTool('xprop', [...target, '-notype', name]);
  if (result.code !== 0) {
    if (/BadWindow/.test(result.stderr)) {
      return null;
    }
    throw new Error(`xprop ${target.join(' ')} ${name} failed: ${result.stderr.trim()}`);
  }
  const line = result.stdout.split('\n').find((candidate) => candidate.startsWith(name)) ?? '';
  return parsePropertyLine(line, name);
}

/** The top-level windows the window manager manages, in its order (_NET_CLIENT_LIST). */
export async function clientList() {
  return (await property('root', '_NET_CLIENT_LIST')) ?? [];
}

/** The window that has the focus according to the window manager (_NET_ACTIVE_WINDOW), or null. */
export async function activeWindow() {
  const value = await property('root', '_NET_ACTIVE_WINDOW');
  return value && value.length > 0 && value[0] !== 0 ? value[0] : null;
}

/** Managed windows whose _NET_WM_PID is `pid`. */
export async function managedWindowsOfPid(pid) {
  const found = [];
  for (const id of await clientList()) {
    const owner = await property(id, '_NET_WM_PID');
    if (owner && owner[0] === pid) {
      found.push(id);
    }
  }
  return found;
}

/** The _NET_WM_STATE atoms of a window (e.g. _NET_WM_STATE_FULLSCREEN). */
export async function wmState(id) {
  return (await property(id, '_NET_WM_STATE')) ?? [];
}

/** The actions the window manager offers for a window (_NET_WM_ALLOWED_ACTIONS). */
export async function allowedActions(id) {
  return (await property(id, '_NET_WM_ALLOWED_ACTIONS')) ?? [];
}

const MWM_HINTS_FUNCTIONS = 1;
const MWM_HINTS_DECORATIONS = 2;

/**
 * The window's _MOTIF_WM_HINTS as { functions, decorations }, each null when the
 * hint leaves it to the window manager; null when the property is absent.
 */
export async function motifHints(id) {
  const value = await property(id, '_MOTIF_WM_HINTS');
  if (value === null) {
    return null;
  }
  const [flags, functions, decorations] = value;
  return {
    functions: flags & MWM_HINTS_FUNCTIONS ? functions : null,
    decorations: flags & MWM_HINTS_DECORATIONS ? decorations : null,
  };
}

/** The window's title (_NET_WM_NAME, else WM_NAME). */
export async function title(id) {
  const utf8 = await property(id, '_NET_WM_NAME');
  if (utf8 && utf8.length > 0) {
    return utf8[0];
  }
  const legacy = await property(id, 'WM_NAME');
  return legacy && legacy.length > 0 ? legacy[0] : null;
}

/** Position on the screen and size of a window: { x, y, width, height }. */
export async function geometry(id) {
  requireDisplay();
  const output = await runToolOk('xwininfo', ['-id', hexId(id)]);
  const read = (label) => Number(output.match(new RegExp(`${label}:\\s+(-?\\d+)`))[1]);
  return { x: read('Absolute upper-left X'), y: read('Absolute upper-left Y'), width: read('Width'), height: read('Height') };
}

/** Size of the screen (the root window). */
export async function screenSize() {
  requireDisplay();
  const output = await runToolOk('xwininfo', ['-root']);
  return { width: Number(output.match(/Width:\s+(\d+)/)[1]), height: Number(output.match(/Height:\s+(\d+)/)[1]) };
}

/** True while the X server knows the window. */
export async function windowExists(id) {
  requireDisplay();
  return (await runTool('xwininfo', ['-id', hexId(id)])).code === 0;
}

/** Asks the window manager to activate (raise and focus) a window, the way a pager does. */
export async function activate(id) {
  requireDisplay();
  await runToolOk('xdotool', ['windowactivate', hexId(id)]);
}

/** Asks the window manager to minimise (iconify) a window, the way its title-bar button does. */
export async function minimize(id) {
  requireDisplay();
  await runToolOk('xdotool', ['windowminimize', hexId(id)]);
}

/**
 * Types a key combination (xdotool syntax, e.g. "alt+F4") as real input through
 * the XTEST extension, so that it reaches whoever grabbed it first — the window
 * manager's key bindings included — and then the focused window. Sending the
 * keys to a window directly would bypass the window manager.
 */
export async function pressKeys(combination) {
  requireDisplay();
  await runToolOk('xdotool', ['key', '--clearmodifiers', combination]);
}

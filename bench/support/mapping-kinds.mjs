// Where a process's PSS sits, by kind of mapping, from /proc/<pid>/smaps: anonymous memory (the
// JavaScript heap, malloc and WebKit's own allocators all live there), shared memory (graphics
// buffers handed between WebKit's processes), libraries and other files.

import { readFile } from 'node:fs/promises';

export const MAPPING_KINDS = ['anonymous', 'shared memory', 'libraries', 'executables and other files', 'stack and kernel'];

function kindOf(path) {
  if (path === '' || path === '[heap]' || path.startsWith('[anon')) return 'anonymous';
  if (path.startsWith('/memfd:') || path.startsWith('/dev/shm/') || path.startsWith('/SYSV') || path.startsWith('/dev/dri')) return 'shared memory';
  if (path.startsWith('[')) return 'stack and kernel';
  if (/\.so(\.|$)/.test(path)) return 'libraries';
  return 'executables and other files';
}

/** { [kind]: PSS KiB } of `pid`, or null when it has ended. */
export async function pssByMappingKind(pid) {
  let text;
  try {
    text = await readFile(`/proc/${pid}/smaps`, 'utf8');
  } catch {
    return null;
  }
  const totals = Object.fromEntries(MAPPING_KINDS.map((kind) => [kind, 0]));
  let kind = 'anonymous';
  for (const line of text.split('\n')) {
    const header = line.match(/^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$/);
    if (header) {
      kind = kindOf(header[1].replace(/ \(deleted\)$/, ''));
    } else if (line.startsWith('Pss:')) {
      totals[kind] += Number(line.match(/(\d+) kB/)[1]);
    }
  }
  return totals;
}

import { createWriteStream } from 'node:fs';
import fs from 'node:fs/promises';
import path from 'node:path';
import { pipeline } from 'node:stream/promises';
import yauzl from 'yauzl';
import yazl from 'yazl';

export interface ZipEntryData {
  /** Name inside the archive, "/"-separated. */
  name: string;
  data: Buffer;
}

/** Builds an archive in memory (names are stored as UTF-8). */
export function zipBuffer(entries: ZipEntryData[]): Promise<Buffer> {
  const zip = new yazl.ZipFile();
  for (const entry of entries) zip.addBuffer(entry.data, entry.name, { mtime: new Date(2025, 0, 1) });
  zip.end();
  return collect(zip.outputStream);
}

/** Packs every file and folder below `sourceDir` into `targetFile` (written whole, then renamed). */
export async function zipDirectory(sourceDir: string, targetFile: string): Promise<void> {
  const zip = new yazl.ZipFile();
  await addFolder(zip, sourceDir, '');
  zip.end();
  const partial = `${targetFile}.partial`;
  await pipeline(zip.outputStream, createWriteStream(partial));
  await fs.rename(partial, targetFile);
}

async function addFolder(zip: yazl.ZipFile, folder: string, prefix: string): Promise<void> {
  const entries = await fs.readdir(folder, { withFileTypes: true });
  entries.sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
  if (entries.length === 0 && prefix !== '') zip.addEmptyDirectory(prefix.slice(0, -1));
  for (const entry of entries) {
    const full = path.join(folder, entry.name);
    if (entry.isDirectory()) await addFolder(zip, full, `${prefix}${entry.name}/`);
    else if (entry.isFile()) zip.addBuffer(await fs.readFile(full), `${prefix}${entry.name}`);
  }
}

/** Reads every file entry of an archive. */
export async function unzipBuffer(buffer: Buffer): Promise<ZipEntryData[]> {
  const zip = await new Promise<yauzl.ZipFile>((resolve, reject) =>
    yauzl.fromBuffer(buffer, { lazyEntries: true, decodeStrings: true }, (error, file) =>
      error ? reject(new Error(`not a readable zip archive: ${error.message}`)) : resolve(file),
    ),
  );
  const result: ZipEntryData[] = [];
  await forEachEntry(zip, async (entry, read) => {
    if (!entry.fileName.endsWith('/')) result.push({ name: normaliseName(entry.fileName), data: await read() });
  });
  return result;
}

/** Extracts an archive below `targetDir`; an entry that would land outside it fails the whole call. */
export async function extractZip(zipFile: string, targetDir: string): Promise<string[]> {
  const entries = await unzipBuffer(await fs.readFile(zipFile));
  const root = path.resolve(targetDir);
  const planned = entries.map((entry) => {
    const target = path.resolve(root, ...entry.name.split('/'));
    const relative = path.relative(root, target);
    if (relative === '' || relative.startsWith('..') || path.isAbsolute(relative)) {
      throw new Error(`archive entry escapes the target folder: "${entry.name}"`);
    }
    return { target, data: entry.data, name: entry.name };
  });
  for (const item of planned) {
    await fs.mkdir(path.dirname(item.target), { recursive: true });
    await fs.writeFile(item.target, item.data);
  }
  return planned.map((p) => p.name);
}

function normaliseName(name: string): string {
  return name.replace(/\\/g, '/');
}

function forEachEntry(
  zip: yauzl.ZipFile,
  visit: (entry: yauzl.Entry, read: () => Promise<Buffer>) => Promise<void>,
): Promise<void> {
  return new Promise((resolve, reject) => {
    zip.on('entry', (entry: yauzl.Entry) => {
      const read = () =>
        new Promise<Buffer>((res, rej) =>
          zip.openReadStream(entry, (error, stream) => (error ? rej(error) : collect(stream).then(res, rej))),
        );
      visit(entry, read).then(
        () => zip.readEntry(),
        (error: unknown) => {
          zip.close();
          reject(error);
        },
      );
    });
    zip.on('end', () => resolve());
    zip.on('error', (error: Error) => reject(new Error(`not a readable zip archive: ${error.message}`)));
    zip.readEntry();
  });
}

function collect(stream: NodeJS.ReadableStream): Promise<Buffer> {
  return new Promise((resolve, reject) => {
    const chunks: Buffer[] = [];
    stream.on('data', (c: Buffer) => chunks.push(c));
    stream.on('end', () => resolve(Buffer.concat(chunks)));
    stream.on('error', reject);
  });
}

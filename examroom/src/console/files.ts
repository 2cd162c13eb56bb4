import { randomBytes } from 'node:crypto';

export interface StoredFile {
  id: string;
  name: string;
  contentType: string;
  data: Buffer;
  uploadedBy: number;
  time: number;
}

/** Path below which the server hands uploaded files back (no token: pictures are shown by address). */
export const CONSOLE_FILES_PATH = '/console-files';

/** Files uploaded through the console, kept in memory while the room runs. */
export class FileStore {
  private readonly files = new Map<string, StoredFile>();

  add(file: Omit<StoredFile, 'id' | 'time'>): StoredFile {
    const stored = { ...file, id: randomBytes(16).toString('hex'), time: Date.now() };
    this.files.set(stored.id, stored);
    return stored;
  }

  get(id: string): StoredFile | undefined {
    return this.files.get(id);
  }

  all(): StoredFile[] {
    return [...this.files.values()];
  }

  /** The absolute address of a stored file under the server's base address. */
  static address(baseUrl: string, file: StoredFile): string {
    return `${baseUrl}${CONSOLE_FILES_PATH}/${file.id}/${encodeURIComponent(file.name)}`;
  }
}

import { randomBytes } from 'node:crypto';

export interface StoredFile {
  id: string;
  /** The file's number in the console's file list (1, 2, … in upload order). */
  no: number;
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
  private nextNo = 1;

  add(file: Omit<StoredFile, 'id' | 'no' | 'time'>, time: number = Date.now()): StoredFile {
    const stored = { ...file, id: randomBytes(16).toString('hex'), no: this.nextNo++, time };
    this.files.set(stored.id, stored);
    return stored;
  }

  byNo(no: number): StoredFile | undefined {
    return this.all().find((f) => f.no === no);
  }

  /** Forgets a file: its address answers 404 from then on. */
  remove(id: string): boolean {
    return this.files.delete(id);
  }

  get(id: string): StoredFile | undefined {
    return this.files.get(id);
  }

  all(): StoredFile[] {
    return [...this.files.values()];
  }

  /** Where the file lies in the store: the file's own folder and its name. */
  static path(file: StoredFile): string {
    return `${file.id}/${file.name}`;
  }

  /** The absolute address of a stored file under the server's base address. */
  static address(baseUrl: string, file: StoredFile): string {
    return `${baseUrl}${CONSOLE_FILES_PATH}/${file.id}/${encodeURIComponent(file.name)}`;
  }
}

import type { Route } from '../../http/types.js';
import { HttpError } from '../../http/types.js';
import { ok, refuse } from '../../server/envelope.js';
import { parseMultipart, type MultipartForm } from '../../server/multipart.js';
import { API_PREFIX, type ServerState } from '../../server/state.js';
import { CONSOLE_CODES } from '../codes.js';
import { CONSOLE_FILES_PATH, FileStore } from '../files.js';
import { identify } from '../identity.js';

/** Types a browser may show from the server's address; anything else is offered as a download. */
const SHOWN_INLINE = /^(image\/(png|jpeg|gif|webp|bmp)|video\/(mp4|webm|ogg)|audio\/[a-z0-9.+-]+|application\/pdf)$/;

/** "20 MB", "1.5 MB", "512 KB": a limit as people read it. */
function sizeText(bytes: number): string {
  const [value, unit] = bytes >= 1024 * 1024 ? [bytes / 1024 / 1024, 'MB'] : [bytes / 1024, 'KB'];
  return `${Number(value.toFixed(2))} ${unit}`;
}

/** Keeps an uploaded file within the size limit; its absolute address. */
export function storeUpload(state: ServerState, userId: number, file: MultipartForm['files'][string]): string {
  const limit = state.console.settings.uploadLimitBytes;
  if (file.data.length > limit) {
    refuse(CONSOLE_CODES.tooLarge, `文件大小不能超过 ${sizeText(limit)}（收到 ${file.data.length} 字节）`);
  }
  const stored = state.console.files.add({ name: file.fileName || 'file', contentType: file.mimeType || 'application/octet-stream', data: file.data, uploadedBy: userId });
  return FileStore.address(state.baseUrl(), stored);
}

/** The console's file service: uploads and the addresses that hand them back. */
export function fileServiceRoutes(state: ServerState): Route[] {
  return [
    {
      method: 'POST',
      path: `${API_PREFIX}/infra/file/upload`,
      handler: async (ctx) => {
        const identity = identify(state, ctx);
        const form = await parseMultipart(ctx.headers, ctx.body);
        const file = form.files.file;
        if (!file) refuse(CONSOLE_CODES.invalid, '缺少上传文件 file');
        return ok(storeUpload(state, identity.userId, file));
      },
    },
    {
      method: 'GET',
      path: new RegExp(`^${CONSOLE_FILES_PATH}/([0-9a-f]{32})/[^/]+$`),
      handler: (ctx) => {
        const file = state.console.files.get(ctx.params[0]!);
        if (!file) throw new HttpError(404, `no such file: ${ctx.params[0]!}`);
        const name = encodeURIComponent(file.name);
        return {
          headers: {
            'Content-Type': file.contentType,
            'Content-Disposition': `${SHOWN_INLINE.test(file.contentType) ? 'inline' : 'attachment'}; filename*=UTF-8''${name}`,
            'X-Content-Type-Options': 'nosniff',
          },
          body: file.data,
        };
      },
    },
  ];
}

import Busboy from 'busboy';
import type { IncomingHttpHeaders } from 'node:http';
import { HttpError } from '../http/types.js';

export interface MultipartForm {
  fields: Record<string, string>;
  files: Record<string, { fileName: string; mimeType: string; data: Buffer }>;
}

/** Parses a multipart/form-data body that was read in full. */
export function parseMultipart(headers: IncomingHttpHeaders, body: Buffer): Promise<MultipartForm> {
  return new Promise((resolve, reject) => {
    let parser: Busboy.Busboy;
    try {
      parser = Busboy({ headers, defParamCharset: 'utf8' });
    } catch (error) {
      reject(new HttpError(200, `不是 multipart/form-data 请求：${(error as Error).message}`, 400));
      return;
    }
    const form: MultipartForm = { fields: {}, files: {} };
    parser.on('field', (name, value) => {
      form.fields[name] = value;
    });
    parser.on('file', (name, stream, info) => {
      const chunks: Buffer[] = [];
      stream.on('data', (c: Buffer) => chunks.push(c));
      stream.on('end', () => {
        form.files[name] = { fileName: info.filename ?? '', mimeType: info.mimeType, data: Buffer.concat(chunks) };
      });
    });
    parser.on('error', (error: Error) => reject(new HttpError(200, `表单解析失败：${error.message}`, 400)));
    parser.on('close', () => resolve(form));
    parser.end(body);
  });
}

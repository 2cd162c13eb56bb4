import type { FileStore } from '../../files.js';

/** A 1 × 1 blue PNG: the smallest picture a browser draws. */
const PIXEL_PNG = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkaPhfDwAEIgH/GyX1sgAAAABJRU5ErkJggg==', 'base64');

const PDF = Buffer.from(
  '%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n' +
    '3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 200 100]>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n',
);

// [name, content type, content]: teaching material the console's users have uploaded.
const SAMPLES: Array<[string, string, Buffer]> = [
  ['网络拓扑图.png', 'image/png', PIXEL_PNG],
  ['2025-2026-1 考试安排.pdf', 'application/pdf', PDF],
  ['机房座位表.txt', 'text/plain', Buffer.from('3 号机房：A01-A30\n4 号机房：B01-B30\n')],
  ['课程封面.png', 'image/png', PIXEL_PNG],
  ['Python 实训指导书.pdf', 'application/pdf', PDF],
  ['交换机配置脚本.txt', 'text/plain', Buffer.from('enable\nconfigure terminal\nvlan 10\n')],
];

/** Puts the sample files into a fresh store, a day apart, the last one a day ago. */
export function seedSampleFiles(files: FileStore, now: number = Date.now()): void {
  SAMPLES.forEach(([name, contentType, data], index) => {
    files.add({ name, contentType, data, uploadedBy: 1 }, now - (SAMPLES.length - index) * 86_400_000);
  });
}

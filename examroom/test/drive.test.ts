import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { DrivePathError, mapDrivePath } from '../src/paths/drive.js';

const root = '/sandbox/drives';

test('drive paths map below the drive root, letter kept as written', () => {
  const cases: Array<[string, string]> = [
    ['D:\\KSWJ\\2024001\\123456', 'D/KSWJ/2024001/123456'],
    ['d:/kswj/a', 'd/kswj/a'],
    ['E:\\a/b\\\\c\\', 'E/a/b/c'],
    ['D:\\KSWJ\\2024001\\123456\\文字\\8\\素材.docx', 'D/KSWJ/2024001/123456/文字/8/素材.docx'],
    ['C:', 'C'],
    ['D:\\.\\a', 'D/a'],
  ];
  for (const [input, expected] of cases) assert.equal(mapDrivePath(root, input), path.join(root, expected), input);
});

test('paths that are no drive paths or could leave the drive are refused', () => {
  for (const bad of ['D:\\KSWJ\\..\\..\\etc', '..\\x', '/etc/passwd', '\\\\server\\share\\x', 'KSWJ\\a', 'D:\\a\\b:c', '']) {
    assert.throws(() => mapDrivePath(root, bad), DrivePathError, bad);
  }
});

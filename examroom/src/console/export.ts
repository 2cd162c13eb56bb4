import ExcelJS from 'exceljs';
import type { Reply } from '../http/types.js';
import { formatTime } from './times.js';
import type { Row, TableDescriptor } from './types.js';

export const XLSX_TYPE = 'application/vnd.openxmlformats-officedocument.spreadsheetml.sheet';

/** Label of a dictionary value; the value itself when the dictionary has no such option. */
export type DictLabel = (dictType: string, value: unknown) => string | undefined;

/** The rows as an .xlsx workbook: one sheet named after the list, a header row of the field labels. */
export async function spreadsheet(descriptor: TableDescriptor, rows: Row[], dictLabel: DictLabel): Promise<Buffer> {
  const workbook = new ExcelJS.Workbook();
  const name = descriptor.exportName ?? `${descriptor.noun}列表`;
  const sheet = workbook.addWorksheet(name);
  const fields = [{ name: 'id', label: `${descriptor.noun}编号`, type: 'number' as const }, ...descriptor.fields, { name: 'createTime', label: '创建时间', type: 'datetime' as const }]
    .filter((f, i, all) => !('noExport' in f && f.noExport) && all.findIndex((g) => g.name === f.name) === i);
  sheet.columns = fields.map((f) => ({ header: f.label, key: f.name, width: Math.max(12, f.label.length * 2 + 4) }));
  for (const row of rows) {
    sheet.addRow(
      Object.fromEntries(
        fields.map((f) => {
          const value = row[f.name];
          if (value === null || value === undefined) return [f.name, ''];
          if (f.type === 'datetime' && typeof value === 'number') return [f.name, formatTime(value)];
          if (f.type === 'dict' && 'dict' in f && f.dict) return [f.name, dictLabel(f.dict, value) ?? String(value)];
          if (Array.isArray(value)) return [f.name, value.join(',')];
          return [f.name, value as string | number | boolean];
        }),
      ),
    );
  }
  sheet.getRow(1).font = { bold: true };
  return Buffer.from(await workbook.xlsx.writeBuffer());
}

/** A file download: the bytes with their type and a UTF-8 file name the browser keeps. */
export function fileReply(data: Buffer, contentType: string, fileName: string): Reply {
  return {
    headers: {
      'Content-Type': contentType,
      'Content-Disposition': `attachment; filename="${encodeURIComponent(fileName)}"; filename*=UTF-8''${encodeURIComponent(fileName)}`,
      'Access-Control-Expose-Headers': 'Content-Disposition',
    },
    body: data,
  };
}

// Workbooks of the console's import endpoints: the template a page downloads, the first sheet of
// an uploaded file, and a cell's text whatever kind of value the spreadsheet stored.
import ExcelJS from 'exceljs';
import { refuse } from '../server/envelope.js';
import { CONSOLE_CODES } from './codes.js';

/** A template: `sheetName` with the bold header row and one example row. */
export async function sheetTemplate(sheetName: string, headers: readonly string[], example: readonly string[]): Promise<Buffer> {
  const workbook = new ExcelJS.Workbook();
  const sheet = workbook.addWorksheet(sheetName);
  sheet.addRow([...headers]);
  sheet.addRow([...example]);
  sheet.getRow(1).font = { bold: true };
  return Buffer.from(await workbook.xlsx.writeBuffer());
}

/** The first sheet of an uploaded workbook; a file that is not one, or has no sheet, is refused. */
export async function firstSheet(data: Buffer, notAWorkbook = '导入文件不是有效的 Excel 文件'): Promise<ExcelJS.Worksheet> {
  const workbook = new ExcelJS.Workbook();
  try {
    await workbook.xlsx.load(data as unknown as ArrayBuffer);
  } catch {
    refuse(CONSOLE_CODES.invalid, notAWorkbook);
  }
  const sheet = workbook.worksheets[0];
  if (!sheet) refuse(CONSOLE_CODES.invalid, '导入文件没有工作表');
  return sheet;
}

/** A cell's text, trimmed: links, formulas' results, rich text and dates as what they show. */
export function cellText(value: ExcelJS.CellValue): string {
  if (value === null || value === undefined) return '';
  if (typeof value === 'object') {
    if ('text' in value && typeof value.text === 'string') return value.text.trim();
    if ('result' in value) return String(value.result ?? '').trim();
    if ('richText' in value) return value.richText.map((r) => r.text).join('').trim();
    if (value instanceof Date) return value.toISOString();
  }
  return String(value as string | number | boolean).trim();
}

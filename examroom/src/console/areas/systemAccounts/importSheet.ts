import ExcelJS from 'exceljs';
import { refuse } from '../../../server/envelope.js';
import { CONSOLE_CODES } from '../../codes.js';
import { cellText, firstSheet } from '../../importSheets.js';

/** Columns of the user import sheet: header text and the user field it fills. */
export const IMPORT_COLUMNS = [
  { header: '用户名称', field: 'username' },
  { header: '用户昵称', field: 'nickname' },
  { header: '部门编号', field: 'deptId' },
  { header: '用户邮箱', field: 'email' },
  { header: '手机号码', field: 'mobile' },
  { header: '用户性别', field: 'sex' },
  { header: '帐号状态', field: 'status' },
] as const;

export type ImportedUser = Partial<Record<(typeof IMPORT_COLUMNS)[number]['field'], string>>;

const SHEET_NAME = '用户列表';

/** The template the console downloads: the header row and one example row. */
export async function importTemplate(): Promise<Buffer> {
  const workbook = new ExcelJS.Workbook();
  const sheet = workbook.addWorksheet(SHEET_NAME);
  sheet.columns = IMPORT_COLUMNS.map((c) => ({ header: c.header, key: c.field, width: 16 }));
  sheet.addRow({ username: 'zhanglaoshi', nickname: '张老师', deptId: '103', email: 'zhang@xinghe.edu.cn', mobile: '13912345678', sex: '男', status: '开启' });
  sheet.getRow(1).font = { bold: true };
  return Buffer.from(await workbook.xlsx.writeBuffer());
}


/** The user rows of an uploaded sheet laid out as the template; a sheet of another layout is refused. */
export async function readImportSheet(data: Buffer): Promise<ImportedUser[]> {
  const sheet = await firstSheet(data, '导入文件不是有效的 xlsx 表格，请使用下载的模板');
  const headers = IMPORT_COLUMNS.map((_, index) => cellText(sheet.getRow(1).getCell(index + 1).value));
  const expected = IMPORT_COLUMNS.map((c) => c.header);
  if (headers.join('|') !== expected.join('|')) {
    refuse(CONSOLE_CODES.invalid, `导入文件的表头应为：${expected.join('、')}`);
  }
  const users: ImportedUser[] = [];
  for (let r = 2; r <= sheet.rowCount; r += 1) {
    const row = sheet.getRow(r);
    const user: ImportedUser = {};
    IMPORT_COLUMNS.forEach((c, index) => {
      const text = cellText(row.getCell(index + 1).value);
      if (text !== '') user[c.field] = text;
    });
    if (Object.keys(user).length > 0) users.push(user);
  }
  return users;
}

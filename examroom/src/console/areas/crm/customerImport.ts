import type { Route } from '../../../http/types.js';
import { ok, refuse } from '../../../server/envelope.js';
import { parseMultipart } from '../../../server/multipart.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { fileReply, XLSX_TYPE } from '../../export.js';
import { cellText, firstSheet, sheetTemplate } from '../../importSheets.js';
import { CUSTOMER_PREFIX } from './clues.js';
import { CustomerDesk } from './customerRoutes.js';
import { CRM_DICTS } from './dicts.js';
import { caller, CrmBook, route } from './routes.js';
import { BIZ_TYPE, LEVEL } from './team.js';

// Customer import: a sheet of the template's columns; the names created, updated and refused with the reason.

/** [column header, customer field, dictionary whose label the cell holds]. */
const COLUMNS: Array<[string, string, string?]> = [
  ['客户名称', 'name'], ['手机', 'mobile'], ['电话', 'telephone'], ['邮箱', 'email'], ['微信', 'wechat'], ['QQ', 'qq'],
  ['客户来源', 'source', 'crm_customer_source'], ['客户行业', 'industryId', 'crm_customer_industry'], ['客户级别', 'level', 'crm_customer_level'],
  ['详细地址', 'detailAddress'], ['备注', 'remark'],
];
const TEMPLATE_EXAMPLE = ['富阳区职业教育中心', '13900001111', '0571-63310000', 'office@example.com', '', '', '老客户介绍', '教育培训', 'B（普通客户）', '富春街道 8 号', '计划采购网络实训室'];



/** A dictionary label of the sheet → its value; an unknown label is the row's failure. */
function dictValue(dictType: string, label: string, header: string): number | undefined {
  if (!label) return undefined;
  const row = CRM_DICTS.find((d) => d.dictType === dictType && d.label === label);
  if (!row) throw new Error(`${header}【${label}】不存在`);
  return Number(row.value);
}

export function crmCustomerImportRoutes(state: ServerState): Route[] {
  const book = new CrmBook(state);
  const desk = new CustomerDesk(state, book);
  return [
    route('GET', `${CUSTOMER_PREFIX}/get-import-template`, async (ctx) => {
      caller(state, ctx, 'crm:customer:import');
      return fileReply(await sheetTemplate('客户导入', COLUMNS.map(([header]) => header), TEMPLATE_EXAMPLE), XLSX_TYPE, '客户导入模版.xlsx');
    }),
    route('POST', `${CUSTOMER_PREFIX}/import`, async (ctx) => {
      const identity = caller(state, ctx, 'crm:customer:import');
      const form = await parseMultipart(ctx.headers, ctx.body);
      const file = form.files.file;
      if (!file) refuse(CONSOLE_CODES.invalid, '请上传文件');
      const update = (form.fields.updateSupport ?? ctx.query('updateSupport')) === 'true';
      const ownerText = form.fields.ownerUserId ?? '';
      const ownerUserId = ownerText === '' ? identity.userId : Number(ownerText);
      if (!book.table('/system/user').find((u) => u.id === ownerUserId)) refuse(CONSOLE_CODES.invalid, '负责人不存在');
      const sheet = await firstSheet(file.data);
      const customers = desk.customers();
      const result = { createCustomerNames: [] as string[], updateCustomerNames: [] as string[], failureCustomerNames: {} as Record<string, string> };
      sheet.eachRow((row, rowNumber) => {
        if (rowNumber === 1) return;
        const cells = COLUMNS.map((_, i) => cellText(row.getCell(i + 1).value));
        const name = cells[0]!;
        if (!name) {
          if (cells.some(Boolean)) result.failureCustomerNames[`第 ${rowNumber} 行`] = '客户名称不能为空';
          return;
        }
        try {
          const values: Record<string, unknown> = {};
          COLUMNS.forEach(([header, field, dict], i) => {
            values[field] = dict ? dictValue(dict, cells[i]!, header) : cells[i];
          });
          const existing = customers.find((c) => c.name === name);
          if (existing) {
            if (!update) throw new Error('客户名称已存在');
            desk.requireLevel(identity, existing, [LEVEL.owner, LEVEL.write], '修改');
            customers.patch(existing.id, { ...values, updateTime: Date.now() });
            book.log(identity, BIZ_TYPE.customer, existing.id, '导入更新了客户');
            result.updateCustomerNames.push(name);
            return;
          }
          desk.checkOwnedLimit(ownerUserId, 1);
          const id = customers.create({ ...values, ownerUserId, lockStatus: false, dealStatus: false, clueId: null, creator: identity.userId });
          book.addOwner(BIZ_TYPE.customer, id, ownerUserId);
          book.log(identity, BIZ_TYPE.customer, id, '导入创建了客户');
          result.createCustomerNames.push(name);
        } catch (error) {
          result.failureCustomerNames[name] = error instanceof Error ? error.message : String(error);
        }
      });
      return ok(result);
    }),
  ];
}

// Decoration templates and pages. A record's form never changes its document or which template is
// in use: `property` changes only through update-property (stored exactly as received), `used`
// only through use (which leaves exactly one template in use).

import type { RequestContext, Route } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { consoleRoute as route, jsonBody as body } from '../../endpoints.js';
import { idOf } from '../../table.js';
import type { ConsoleTable } from '../../table.js';
import { DIY_PAGE, DIY_TEMPLATE } from './tables.js';

/** The fields a template's or page's form may set. */
function formFields(input: Record<string, unknown>, allowed: readonly string[]): Record<string, unknown> {
  return Object.fromEntries(Object.entries(input).filter(([key]) => allowed.includes(key)));
}

const TEMPLATE_FORM = ['id', 'name', 'remark', 'previewPicUrls'] as const;
const PAGE_FORM = ['id', 'templateId', 'name', 'remark', 'previewPicUrls'] as const;

/** Stores the received document text as it is; the storefront reads it, the room never reshapes it. */
function updateProperty(table: ConsoleTable, ctx: RequestContext): boolean {
  const input = body(ctx);
  const record = table.get(idOf(input.id, 'id'));
  if (typeof input.property !== 'string') refuse(CONSOLE_CODES.invalid, '页面属性应为 JSON 文本');
  table.patch(record.id, { property: input.property });
  return true;
}

export function mallDiyRoutes(state: ServerState): Route[] {
  const templates = () => state.console.mustTable(DIY_TEMPLATE);
  const pages = () => state.console.mustTable(DIY_PAGE);

  return [
    route(state, 'POST', `${DIY_TEMPLATE}/create`, 'promotion:diy-template:create', (ctx) => {
      const id = templates().create({ ...formFields(body(ctx), TEMPLATE_FORM), used: false, usedTime: null, property: '' });
      return id;
    }),
    route(state, 'PUT', `${DIY_TEMPLATE}/update`, 'promotion:diy-template:update', (ctx) => {
      templates().update(formFields(body(ctx), TEMPLATE_FORM));
      return true;
    }),
    route(state, 'DELETE', `${DIY_TEMPLATE}/delete`, 'promotion:diy-template:delete', (ctx) => {
      const template = templates().get(idOf(ctx.query('id'), 'id'));
      if (template.used === true) refuse(CONSOLE_CODES.invalid, '不能删除正在使用的模板');
      templates().delete(template.id);
      for (const page of pages().all().filter((p) => p.templateId === template.id)) pages().delete(page.id);
      return true;
    }),
    route(state, 'PUT', `${DIY_TEMPLATE}/use`, 'promotion:diy-template:use', (ctx) => {
      const template = templates().get(idOf(ctx.query('id'), 'id'));
      if (template.used === true) return true;
      for (const other of templates().all().filter((t) => t.used === true)) templates().patch(other.id, { used: false });
      templates().patch(template.id, { used: true, usedTime: Date.now() });
      return true;
    }),
    route(state, 'GET', `${DIY_TEMPLATE}/get-property`, 'promotion:diy-template:query', (ctx) => {
      const template = templates().get(idOf(ctx.query('id'), 'id'));
      return { ...template, pages: pages().all().filter((p) => p.templateId === template.id).sort((a, b) => a.id - b.id) };
    }),
    route(state, 'PUT', `${DIY_TEMPLATE}/update-property`, 'promotion:diy-template:update', (ctx) => updateProperty(templates(), ctx)),
    route(state, 'POST', `${DIY_PAGE}/create`, 'promotion:diy-page:create', (ctx) => pages().create({ ...formFields(body(ctx), PAGE_FORM), property: '' })),
    route(state, 'PUT', `${DIY_PAGE}/update`, 'promotion:diy-page:update', (ctx) => {
      pages().update(formFields(body(ctx), PAGE_FORM));
      return true;
    }),
    route(state, 'GET', `${DIY_PAGE}/get-property`, 'promotion:diy-page:query', (ctx) => pages().get(idOf(ctx.query('id'), 'id'))),
    route(state, 'PUT', `${DIY_PAGE}/update-property`, 'promotion:diy-page:update', (ctx) => updateProperty(pages(), ctx)),
  ];
}

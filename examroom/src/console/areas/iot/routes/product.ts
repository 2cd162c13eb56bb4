import type { Route } from '../../../../http/types.js';
import { ok, refuse } from '../../../../server/envelope.js';
import { API_PREFIX, type ServerState } from '../../../../server/state.js';
import { CONSOLE_CODES } from '../../../codes.js';
import { identify, requirePermission } from '../../../identity.js';
import { idOf } from '../../../table.js';

/** Products: the category name follows the category, publishing goes by query parameters. */
export function productRoutes(state: ServerState): Route[] {
  const products = () => state.console.mustTable('/iot/product');
  const categoryName = (id: unknown) => (id === undefined || id === null || id === '' ? null : state.console.table('/iot/product-category')?.find((c) => c.id === Number(id))?.name ?? null);
  return [
    {
      // Every product, published or not: the status of a product is not an on/off switch.
      method: 'GET',
      path: `${API_PREFIX}/iot/product/simple-list`,
      handler: (ctx) => {
        identify(state, ctx);
        return ok(products().all().sort((a, b) => a.id - b.id).map((p) => ({ id: p.id, name: p.name, productKey: p.productKey, deviceType: p.deviceType })));
      },
    },
    {
      method: 'POST',
      path: `${API_PREFIX}/iot/product/create`,
      handler: (ctx) => {
        requirePermission(identify(state, ctx), 'iot:product:create');
        const body = ctx.json<Record<string, unknown>>();
        // A new product is always a draft, whatever the form sent.
        return ok(products().create({ ...body, status: 0, categoryName: categoryName(body?.categoryId) }));
      },
    },
    {
      method: 'PUT',
      path: `${API_PREFIX}/iot/product/update`,
      handler: (ctx) => {
        requirePermission(identify(state, ctx), 'iot:product:update');
        const body = ctx.json<Record<string, unknown>>();
        const existing = products().get(idOf(body?.id, 'id'));
        if (body.productKey !== undefined && body.productKey !== existing.productKey) refuse(CONSOLE_CODES.invalid, 'ProductKey 创建后不能修改');
        const { status: _status, ...rest } = body;
        products().update({ ...rest, categoryName: categoryName(body.categoryId ?? existing.categoryId) });
        return ok(true);
      },
    },
    {
      method: 'PUT',
      path: `${API_PREFIX}/iot/product/update-status`,
      handler: (ctx) => {
        requirePermission(identify(state, ctx), 'iot:product:update');
        const id = idOf(ctx.query('id'), 'id');
        const status = ctx.query('status');
        if (status !== '0' && status !== '1') refuse(CONSOLE_CODES.invalid, `产品状态应为 0 或 1，收到 ${JSON.stringify(status ?? '')}`);
        products().get(id);
        products().patch(id, { status: Number(status) });
        return ok(true);
      },
    },
    {
      method: 'DELETE',
      path: `${API_PREFIX}/iot/product/delete`,
      handler: (ctx) => {
        requirePermission(identify(state, ctx), 'iot:product:delete');
        const id = idOf(ctx.query('id'), 'id');
        if (Number(products().get(id).status) === 1) refuse(CONSOLE_CODES.invalid, '产品已发布，不允许删除');
        products().delete(id);
        return ok(true);
      },
    },
  ];
}

// Comments: the page and one record are generic; a virtual comment, the visibility and the reply are here.

import type { Route } from '../../../http/types.js';
import { refuse } from '../../../server/envelope.js';
import type { ServerState } from '../../../server/state.js';
import { CONSOLE_CODES } from '../../codes.js';
import { idOf } from '../../table.js';
import { body, route, type Json } from './endpoint.js';
import { textOf } from './spuRules.js';

function stars(value: unknown, required: string): number {
  if (value === undefined || value === null || value === '') refuse(CONSOLE_CODES.invalid, required);
  if (typeof value !== 'number' || !Number.isInteger(value) || value < 1 || value > 5) refuse(CONSOLE_CODES.invalid, `星级应为 1 到 5 的整数，收到 ${JSON.stringify(value)}`);
  return value;
}

export function commentRoutes(state: ServerState): Route[] {
  const comments = () => state.console.mustTable('/product/comment');
  return [
    route(state, 'POST', '/product/comment/create', 'product:comment:create', (ctx) => {
      const input = body(ctx);
      if (input.spuId === undefined || input.spuId === null || input.spuId === '' || input.spuId === 0) refuse(CONSOLE_CODES.invalid, '商品不能为空');
      const spu = state.console.mustTable('/product/spu').get(idOf(input.spuId, 'spuId'));
      if (input.skuId === undefined || input.skuId === null || input.skuId === '') refuse(CONSOLE_CODES.invalid, '规格不能为空');
      const skuId = idOf(input.skuId, 'skuId');
      const sku = ((spu.skus as Json[] | undefined) ?? []).find((s) => Number(s.id) === skuId);
      if (!sku) refuse(CONSOLE_CODES.invalid, `规格 ${skuId} 不属于商品「${String(spu.name)}」`);
      const descriptionScores = stars(input.descriptionScores, '描述星级不能为空');
      const benefitScores = stars(input.benefitScores, '服务星级不能为空');
      const picUrls = Array.isArray(input.picUrls) ? input.picUrls.map((url) => textOf(url, '评论图片')) : [];
      const id = comments().create({
        userId: 0,
        userNickname: textOf(input.userNickname, '用户名称', { required: '用户名称不能为空' }),
        userAvatar: textOf(input.userAvatar, '用户头像', { required: '用户头像不能为空' }),
        spuId: spu.id, spuName: spu.name, skuId,
        descriptionScores, benefitScores,
        content: textOf(input.content, '评论内容', { required: '评论内容不能为空' }),
        picUrls, replyStatus: false, replyContent: '', visible: true, orderId: null,
      });
      comments().patch(id, { skuPicUrl: sku.picUrl ?? spu.picUrl, skuProperties: sku.properties ?? [], scores: Math.round((descriptionScores + benefitScores) / 2), anonymous: false });
      return id;
    }),
    route(state, 'PUT', '/product/comment/update-visible', 'product:comment:update', (ctx) => {
      const input = body(ctx);
      if (typeof input.visible !== 'boolean') refuse(CONSOLE_CODES.invalid, '是否展示应为 true 或 false');
      comments().patch(comments().get(idOf(input.id, 'id')).id, { visible: input.visible });
      return true;
    }),
    route(state, 'PUT', '/product/comment/reply', 'product:comment:update', (ctx) => {
      const input = body(ctx);
      const replyContent = textOf(input.replyContent, '回复内容', { required: '回复内容不能为空' });
      if (replyContent.trim() === '') refuse(CONSOLE_CODES.invalid, '回复内容不能为空');
      comments().patch(comments().get(idOf(input.id, 'id')).id, { replyContent, replyStatus: true, replyTime: Date.now() });
      return true;
    }),
  ];
}

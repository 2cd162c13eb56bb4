// Products members looked at recently, for the chat's member panel ("最近浏览").

import type { TableDescriptor } from '../../types.js';
import { spuRows } from '../mallProduct/catalogue.js';
import { MEMBERS } from '../member/samples.js';

const MINUTE = 60_000;

export const BROWSE_HISTORY_TABLE: TableDescriptor = {
  prefix: '/product/browse-history',
  noun: '商品浏览记录',
  fields: [
    { name: 'userId', label: '用户编号', type: 'number' },
    { name: 'spuId', label: '商品编号', type: 'number' },
    { name: 'userDeleted', label: '用户是否删除', type: 'boolean' },
  ],
  filters: [{ name: 'userId', kind: 'equal' }, { name: 'userDeleted', kind: 'equal' }, { name: 'createTime', kind: 'range' }],
  actions: ['page'],
  order: (a, b) => Number(b.createTime) - Number(a.createTime) || b.id - a.id,
  rows: () => {
    const spus = spuRows();
    const now = Math.floor(Date.now() / MINUTE) * MINUTE;
    // The first members looked at many products (the panel pages through them), later ones at a few.
    return MEMBERS.slice(0, 6).flatMap((member, m) =>
      Array.from({ length: m === 0 ? 24 : 3 + m }, (_, k) => {
        const spu = spus[(m + k) % spus.length]!;
        return {
          userId: member.id, spuId: spu.id, spuName: spu.name, picUrl: spu.picUrl, price: spu.price, salesCount: spu.salesCount,
          stock: spu.stock, userDeleted: k % 11 === 10, createTime: now - (m * 100 + k * 7 + 5) * MINUTE,
        };
      }),
    );
  },
};

import type { FieldSpec, TableDescriptor } from '../../types.js';
import { spuRows } from '../mallProduct/catalogue.js';
import { MEMBERS, daysAgo } from './samples.js';

const int = (name: string, label: string): FieldSpec => ({ name, label, type: 'number', wholeNumber: true });
const text = (name: string, label: string): FieldSpec => ({ name, label, type: 'text' });

/** Favourites of the first members: two or three sample products each, with the product's name, picture, price and state. */
export const FAVORITE_TABLE: TableDescriptor = {
  prefix: '/product/favorite',
  noun: '商品收藏',
  fields: [
    int('userId', '用户编号'), int('spuId', '商品编号'), text('name', '商品名称'), text('picUrl', '商品图'), int('price', '商品售价'),
    int('salesCount', '销量'), { name: 'status', label: '状态', type: 'dict', dict: 'product_spu_status' },
  ],
  filters: [{ name: 'userId', kind: 'equal' }, { name: 'name', kind: 'contains' }, { name: 'createTime', kind: 'range' }],
  actions: ['page'],
  rows: () => {
    const spus = spuRows();
    return MEMBERS.slice(0, 8).flatMap((member, m) =>
      [0, 1, 2].slice(0, 2 + (m % 2)).map((k) => {
        const spu = spus[(m + k * 3) % spus.length]!;
        return {
          userId: member.id, spuId: spu.id, name: spu.name, picUrl: spu.picUrl, price: spu.price, salesCount: spu.salesCount, status: spu.status,
          createTime: daysAgo(20 - m - k, k * 11),
        };
      }),
    );
  },
};

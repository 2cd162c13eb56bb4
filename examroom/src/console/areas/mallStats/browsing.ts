// Product views, carts and favourites: the mall keeps no tables of them, so the statistics read
// these records. Every buyer looked at a product before ordering it; a few students only looked.

import type { Row } from '../../types.js';

export interface BrowseRecord {
  spuId: number;
  userId: number;
  time: number;
}

const MINUTE = 60_000;

/** Students who viewed products without ordering: [spuId, userId, minutes before the order time used as an anchor]. */
const EXTRA_VIEWS: Array<[number, number, number]> = [
  [1, 115, 40], [1, 116, 55], [2, 117, 35], [2, 118, 90], [3, 119, 25], [4, 120, 70], [1, 121, 15], [5, 122, 120],
];

/** A view of each ordered product by its buyer ten minutes before ordering, plus the extra views beside those orders. */
export function browseRecords(orders: Row[]): BrowseRecord[] {
  const views: BrowseRecord[] = [];
  orders.forEach((order, index) => {
    const createTime = Number(order.createTime);
    for (const item of (order.items as Array<{ spuId: number }> | undefined) ?? []) {
      views.push({ spuId: Number(item.spuId), userId: Number(order.userId), time: createTime - 10 * MINUTE });
    }
    const extra = EXTRA_VIEWS[index % EXTRA_VIEWS.length]!;
    if (index < EXTRA_VIEWS.length * 2) views.push({ spuId: extra[0], userId: extra[1], time: createTime - extra[2] * MINUTE });
  });
  return views;
}

/** How many students keep each product among their favourites (products not named: none). */
export const FAVORITES: Record<number, number> = { 1: 12, 2: 8, 3: 15, 4: 3, 5: 6 };

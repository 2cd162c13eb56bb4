import type { DictRow } from '../../../data/types.js';

/** A product's place: on the shelf, off it, or in the recycle bin. */
export const MALL_PRODUCT_DICTS: DictRow[] = [
  ['1', '上架', 'success'],
  ['0', '下架', 'info'],
  ['-1', '回收站', 'danger'],
].map(([value, label, colorType]) => ({ dictType: 'product_spu_status', value: value!, label: label!, colorType: colorType!, cssClass: '' }));

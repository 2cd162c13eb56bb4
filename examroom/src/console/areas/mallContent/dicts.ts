import type { DictRow } from '../../../data/types.js';

/** Where a banner is shown in the storefront. */
export const MALL_CONTENT_DICTS: DictRow[] = [
  ['1', '首页', 'primary'],
  ['2', '秒杀活动页', 'danger'],
  ['3', '砍价活动页', 'warning'],
  ['4', '限时折扣页', 'success'],
  ['5', '满减送页', 'info'],
].map(([value, label, colorType]) => ({ dictType: 'promotion_banner_position', value: value!, label: label!, colorType: colorType!, cssClass: '' }));

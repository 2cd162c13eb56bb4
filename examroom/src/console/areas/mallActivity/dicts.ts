import type { DictRow } from '../../../data/types.js';

function rows(dictType: string, entries: Array<[string, string, string]>): DictRow[] {
  return entries.map(([value, label, colorType]) => ({ dictType, value, label, colorType, cssClass: '' }));
}

/** States of a group buy and of a bargain. */
export const MALL_ACTIVITY_DICTS: DictRow[] = [
  ...rows('promotion_combination_record_status', [['0', '进行中', 'primary'], ['1', '拼团成功', 'success'], ['2', '拼团失败', 'danger']]),
  ...rows('promotion_bargain_record_status', [['1', '砍价中', 'primary'], ['2', '砍价成功', 'success'], ['3', '砍价失败', 'danger']]),
];

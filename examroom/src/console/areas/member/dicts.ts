import type { DictRow } from '../../../data/types.js';

function rows(dictType: string, entries: Array<[string, string, string?]>): DictRow[] {
  return entries.map(([value, label, colorType = 'default']) => ({ dictType, value, label, colorType, cssClass: '' }));
}

/** Why a member's points or experience changed. */
export const MEMBER_DICTS: DictRow[] = [
  ...rows('member_point_biz_type', [
    ['1', '签到', 'success'], ['2', '管理员修改', 'warning'], ['11', '订单奖励', 'primary'], ['12', '订单积分抵扣', 'danger'],
    ['13', '订单取消退还', 'info'], ['14', '售后退还', 'info'],
  ]),
  ...rows('member_experience_biz_type', [
    ['0', '管理员调整', 'warning'], ['1', '邀新奖励', 'primary'], ['4', '签到奖励', 'success'], ['11', '下单奖励', 'primary'],
    ['12', '下单奖励（整单取消）', 'info'], ['13', '下单奖励（单个退款）', 'info'],
  ]),
];

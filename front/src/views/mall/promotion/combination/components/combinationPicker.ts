// Group buys as the storefront designer's showcase field and table picker offer them.

import { CombinationActivityApi } from '@/api/mall/promotion/combination/combinationActivity'
import type { CombinationActivityVO } from '@/api/mall/promotion/combination/combinationActivity'
import type { ActivityPickerKind } from '@/views/mall/promotion/components/activityPicker'

import { COMBINATION_PRICE_COLUMNS } from '../activity/combinationActivity'

export const COMBINATION_PICKER: ActivityPickerKind<CombinationActivityVO> = {
  page: CombinationActivityApi.page,
  listByIds: CombinationActivityApi.listByIds,
  columns: COMBINATION_PRICE_COLUMNS,
  nameAndTime: true,
}

// Points-mall activities as the storefront designer's showcase field and table picker offer them.

import { PointActivityApi } from '@/api/mall/promotion/point/pointActivity'
import type { PointActivityVO } from '@/api/mall/promotion/point/pointActivity'
import type { ActivityPickerKind } from '@/views/mall/promotion/components/activityPicker'

import { POINT_STOCK_COLUMNS } from '../activity/pointActivity'

export const POINT_PICKER: ActivityPickerKind<PointActivityVO> = {
  page: PointActivityApi.page,
  listByIds: PointActivityApi.listByIds,
  columns: POINT_STOCK_COLUMNS,
  // The points mall names no activity and has no period.
  nameAndTime: false,
}

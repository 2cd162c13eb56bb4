// Flash sales as the storefront designer's showcase field and table picker offer them.

import { SeckillActivityApi } from '@/api/mall/promotion/seckill/seckillActivity'
import type { SeckillActivityVO } from '@/api/mall/promotion/seckill/seckillActivity'
import type { ActivityPickerKind } from '@/views/mall/promotion/components/activityPicker'
import { lowestPriceText, yuanColumn } from '@/views/mall/promotion/components/activityList'

export const SECKILL_PICKER: ActivityPickerKind<SeckillActivityVO> = {
  page: SeckillActivityApi.page,
  listByIds: SeckillActivityApi.listByIds,
  columns: [
    yuanColumn<SeckillActivityVO>('marketPrice', '原价'),
    { field: 'products', label: '秒杀价', formatter: (row) => lowestPriceText(row.products, 'seckillPrice') },
  ],
  nameAndTime: true,
}

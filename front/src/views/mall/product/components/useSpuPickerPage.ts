// The products a picker dialog lists: those on sale, by name, category and creation time.
import { getSpuPage } from '@/api/mall/product/spu'
import { usePickerPage } from '@/views/mall/promotion/components/usePickerPage'

const ON_SALE_TAB = 0

export function useSpuPickerPage() {
  return usePickerPage(getSpuPage, () => ({
    tabType: ON_SALE_TAB,
    name: undefined as string | undefined,
    categoryId: undefined as number | undefined,
    createTime: [] as string[],
  }))
}

export type SpuPickerQuery = ReturnType<typeof useSpuPickerPage>['query']

// The template list of the coupon pickers: a page of the templates a take type allows, searched by name.

import { reactive, ref } from 'vue'

import { CouponTemplateApi } from '@/api/mall/promotion/coupon/couponTemplate'
import type { CouponTemplateVO } from '@/api/mall/promotion/coupon/couponTemplate'

export interface CouponTemplateQuery {
  pageNo: number
  pageSize: number
  name?: string
  discountType?: number
  canTakeTypes: number[]
}

export function useCouponTemplatePage(takeTypes: () => number[]) {
  const loading = ref(false)
  const total = ref(0)
  const rows = ref<CouponTemplateVO[]>([])
  const query = reactive<CouponTemplateQuery>({ pageNo: 1, pageSize: 10, name: undefined, discountType: undefined, canTakeTypes: [] })

  async function getList(): Promise<void> {
    loading.value = true
    try {
      const page = await CouponTemplateApi.page({ ...query, canTakeTypes: takeTypes() })
      rows.value = page.list
      total.value = page.total
    } catch (error) {
      // The HTTP client has shown the server's message; the table keeps its rows.
      console.warn('[优惠劵] 模板加载失败:', error instanceof Error ? error.message : error)
    } finally {
      loading.value = false
    }
  }

  function handleQuery(): Promise<void> {
    query.pageNo = 1
    return getList()
  }

  function resetQuery(): Promise<void> {
    Object.assign(query, { name: undefined, discountType: undefined })
    return handleQuery()
  }

  return { loading, total, rows, query, getList, handleQuery, resetQuery }
}

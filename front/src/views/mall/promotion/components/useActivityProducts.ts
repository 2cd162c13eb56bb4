// The product side of an activity form: the chosen products with their SKUs and settings, loaded
// from the catalogue and collected (checked, money in fen) when the form is saved.

import type { Ref } from 'vue'
import { ref } from 'vue'

import { getSpuDetailList } from '@/api/mall/product/spu'
import type { Spu } from '@/api/mall/product/spu'

import { activitySpu, configToFen } from './activityProducts'
import type { ActivityKind, SpuProperty } from './activityProducts'

/** What the form needs of its chosen-product table. */
export interface SkuConfigSource {
  getSkuConfigs: (field: string) => unknown[]
}

export function useActivityProducts<Config extends { skuId?: number }>(kind: ActivityKind<Config>) {
  const spuList = ref<Spu[]>([]) as Ref<Spu[]>
  const spuPropertyList = ref<SpuProperty<Config>[]>([]) as Ref<SpuProperty<Config>[]>
  const table = ref<SkuConfigSource>()

  function reset(): void {
    spuList.value = []
    spuPropertyList.value = []
  }

  /**
   * Reads the product and shows it with `skuIds` only (all when absent) and the stored settings;
   * `append` adds it to the chosen ones (discounts), else it replaces them. False when the
   * catalogue has no such product.
   */
  async function load(spuId: number, skuIds?: readonly number[], stored?: readonly Config[], append = false): Promise<boolean> {
    const [spu] = await getSpuDetailList([spuId])
    if (!spu) return false
    const entry = activitySpu(spu, kind, skuIds, stored)
    if (append) {
      spuList.value = [...spuList.value, spu]
      spuPropertyList.value = [...spuPropertyList.value, entry]
    } else {
      spuList.value = [spu]
      spuPropertyList.value = [entry]
    }
    return true
  }

  function remove(spuId: number): void {
    spuList.value = spuList.value.filter((spu) => spu.id !== spuId)
    spuPropertyList.value = spuPropertyList.value.filter((entry) => entry.spuId !== spuId)
  }

  /** The settings of every SKU in fen, after the table checked them (a failed check rejects). */
  function collect(): Config[] {
    const configs = (table.value?.getSkuConfigs('productConfig') ?? []) as Config[]
    return configs.map((config) => configToFen(config, kind.moneyFields))
  }

  return { spuList, spuPropertyList, table, reset, load, remove, collect }
}

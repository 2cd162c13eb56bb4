// The product of a product detail page, given to the thing-model tab under the page context key
// "IOT_PRODUCT".

import type { Ref } from 'vue'
import { inject, provide, ref } from 'vue'

import type { ProductVO } from '@/api/iot/product/product'

export const IOT_PROVIDE_KEY = { PRODUCT: 'IOT_PRODUCT' } as const

export function provideProduct(product: Ref<ProductVO | undefined>): void {
  provide(IOT_PROVIDE_KEY.PRODUCT, product)
}

/** The product of the page; none outside a product page. */
export function useProduct(): Ref<ProductVO | undefined> {
  return inject(IOT_PROVIDE_KEY.PRODUCT, ref<ProductVO>())
}

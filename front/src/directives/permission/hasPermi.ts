import type { Directive, DirectiveBinding } from 'vue'

import { checkPermi } from '@/utils/permission'

function apply(el: Element, binding: DirectiveBinding<unknown>): void {
  if (!checkPermi(binding.value)) el.parentNode?.removeChild(el)
}

/** v-hasPermi="['system:user:create']": removes the element unless a permission allows it. */
export const hasPermi: Directive<Element, unknown> = { mounted: apply, updated: apply }

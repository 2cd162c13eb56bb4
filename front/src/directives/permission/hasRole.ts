import type { Directive, DirectiveBinding } from 'vue'

import { checkRole } from '@/utils/permission'

function apply(el: Element, binding: DirectiveBinding<unknown>): void {
  if (!checkRole(binding.value)) el.parentNode?.removeChild(el)
}

/** v-hasRole="['teacher']": removes the element unless one of the user's roles allows it. */
export const hasRole: Directive<Element, unknown> = { mounted: apply, updated: apply }

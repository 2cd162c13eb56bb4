// The chosen account's tags, loaded once by the follower page and shared with its dialog.

import type { ComputedRef, InjectionKey } from 'vue'
import { computed, inject } from 'vue'

import type { TagVO } from '@/api/mp/tag'

export const ACCOUNT_TAGS: InjectionKey<ComputedRef<TagVO[]>> = Symbol('mpAccountTags')

export function injectAccountTags(): ComputedRef<TagVO[]> {
  return inject(ACCOUNT_TAGS, computed(() => []))
}

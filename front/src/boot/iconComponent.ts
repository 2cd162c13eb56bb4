import type { Component } from 'vue'
import { defineAsyncComponent } from 'vue'

/**
 * The global <Icon>. It is a chunk of its own, fetched when a page first shows an icon: the
 * sign-in page shows none, and its first paint must not wait for it.
 */
export const LazyIcon: Component = defineAsyncComponent(() =>
  import('@/components/Icon').then((module) => module.Icon),
)

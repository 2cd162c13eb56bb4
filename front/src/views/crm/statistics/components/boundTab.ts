import { defineComponent, h, ref } from 'vue'
import type { Component, PropType } from 'vue'

import type { StatisticsQueryForm } from './query'

interface Loadable {
  loadData: () => Promise<void> | void
}

/**
 * A tab made of a shared tab component with some props fixed (the ranking or the figure it shows):
 * it takes `queryParams` like every tab and passes `loadData` through.
 */
export function boundTab(name: string, component: Component, fixed: Record<string, unknown>): Component {
  return defineComponent({
    name,
    props: { queryParams: { type: Object as PropType<StatisticsQueryForm>, required: true } },
    setup(props, { expose }) {
      const inner = ref<Loadable>()
      expose({ loadData: () => inner.value?.loadData() })
      return () => h(component, { ...fixed, queryParams: props.queryParams, ref: inner })
    },
  })
}

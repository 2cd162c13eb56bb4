// A tab or sub-page made only of plain sections of rows.
import { defineComponent, h } from 'vue'
import type { Component } from 'vue'

import type { ChildType } from '../tabs'
import SectionsPage from './SectionsPage.vue'
import type { SectionSpec } from './sections'

export function dataPage(name: string, sections: SectionSpec[]): Component {
  return defineComponent({
    name,
    emits: ['routeHandle'],
    setup(_props, { emit }) {
      const forward = (child: ChildType, parentTitle: string, childTitle: string): void =>
        emit('routeHandle', child, parentTitle, childTitle)
      return () => h('div', { class: 'tab-page' }, [h(SectionsPage, { sections, onRouteHandle: forward })])
    },
  })
}

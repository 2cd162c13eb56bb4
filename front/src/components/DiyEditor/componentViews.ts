// The views of a component found by its identifier: the preview drawn on the phone
// (components/mobile/<Id>/index.vue) and the property panel (components/mobile/<Id>/property.vue,
// named <Id>Property). Both load on first use; an identifier without such a file has none.

import { defineAsyncComponent, type Component } from 'vue'

type Loader = () => Promise<unknown>

const previewFiles = import.meta.glob('./components/mobile/*/index.vue')
const panelFiles = import.meta.glob('./components/mobile/*/property.vue')

function byIdentifier(files: Record<string, Loader>): Map<string, Component> {
  const views = new Map<string, Component>()
  for (const [path, load] of Object.entries(files)) {
    const id = /\/mobile\/([^/]+)\/[^/]+\.vue$/.exec(path)?.[1]
    if (id !== undefined) views.set(id, defineAsyncComponent(load as () => Promise<Component>))
  }
  return views
}

const previews = byIdentifier(previewFiles)
const panels = byIdentifier(panelFiles)

/** The preview view of a component, if there is one. */
export function previewOf(id: string): Component | undefined {
  return previews.get(id)
}

/** The property panel of a component, if there is one. */
export function panelOf(id: string): Component | undefined {
  return panels.get(id)
}

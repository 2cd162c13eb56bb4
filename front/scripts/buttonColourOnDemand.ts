// Build step: Element Plus' button needs its colour library (@ctrl/tinycolor) only for a button
// given a colour of its own (`color`), which no window's first paint shows; the button is in the
// entry (registered globally at boot), so the library is fetched with the first such button. Until
// it arrives that button keeps its type's colours; the style is computed again once it is there.
import type { Plugin } from 'vite'

import type { Edit } from './libraryEdits'
import { applyEdits, libraryEditPlugin } from './libraryEdits'

const BUTTON_CUSTOM = /element-plus\/es\/components\/button\/src\/button-custom\.mjs$/

const LOADER = `import { shallowRef as __kestrovaShallowRef } from "vue";
const __kestrovaTinyColor = __kestrovaShallowRef();
let __kestrovaTinyColorLoading;
function __kestrovaLoadedTinyColor() {
  if (!__kestrovaTinyColor.value) {
    __kestrovaTinyColorLoading ??= import("@ctrl/tinycolor").then(
      (module) => { __kestrovaTinyColor.value = module.TinyColor; },
      (error) => { __kestrovaTinyColorLoading = undefined; console.error("[按钮] 颜色模块未加载:", error); },
    );
  }
  return __kestrovaTinyColor.value;
}`

const EDITS: readonly Edit[] = [
  ['import { TinyColor } from "@ctrl/tinycolor";', LOADER],
  ['if (buttonColor) {', 'if (buttonColor && __kestrovaLoadedTinyColor()) {'],
  ['new TinyColor(buttonColor)', 'new (__kestrovaLoadedTinyColor())(buttonColor)'],
]

/** The button's colour code with the library loaded on first use; fails on an unknown version. */
export function loadColourOnDemand(code: string): string {
  return applyEdits(code, EDITS, 'element-plus button-custom.mjs')
}

export function buttonColourOnDemand(): Plugin {
  return libraryEditPlugin('kestrova-button-colour-on-demand', BUTTON_CUSTOM, loadColourOnDemand)
}

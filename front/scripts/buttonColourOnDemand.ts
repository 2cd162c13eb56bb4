// Build step: Element Plus' button needs its colour library (@ctrl/tinycolor) only for a button
// given a colour of its own (`color`), which no window's first paint shows; the button is in the
// entry (registered globally at boot), so the library is fetched with the first such button. Until
// it arrives that button keeps its type's colours; the style is computed again once it is there.
import type { Plugin } from 'vite'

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

/** Each edit of the library's file, which must be found exactly once. */
const EDITS: ReadonlyArray<readonly [string, string]> = [
  ['import { TinyColor } from "@ctrl/tinycolor";', LOADER],
  ['if (buttonColor) {', 'if (buttonColor && __kestrovaLoadedTinyColor()) {'],
  ['new TinyColor(buttonColor)', 'new (__kestrovaLoadedTinyColor())(buttonColor)'],
]

/** The button's colour code with the library loaded on first use; fails on an unknown version. */
export function loadColourOnDemand(code: string): string {
  return EDITS.reduce((edited, [from, to]) => {
    const count = edited.split(from).length - 1
    if (count !== 1) {
      throw new Error(`element-plus button-custom.mjs: expected "${from}" once, found ${count} times`)
    }
    return edited.replace(from, to)
  }, code)
}

export function buttonColourOnDemand(): Plugin {
  return {
    name: 'kestrova-button-colour-on-demand',
    apply: 'build',
    transform(code, id) {
      if (!BUTTON_CUSTOM.test(id)) return undefined
      return { code: loadColourOnDemand(code), map: null }
    },
  }
}

import { readFileSync } from 'node:fs'
import { createRequire } from 'node:module'

import { describe, expect, it } from 'vitest'

import { loadColourOnDemand } from '../../../scripts/buttonColourOnDemand'
import { loadValidatorOnDemand } from '../../../scripts/formValidatorOnDemand'

// The package's exports hide its inner files; they sit beside its entry.
const packageEntry = createRequire(import.meta.url).resolve('element-plus')
const packageRoot = `${packageEntry.slice(0, packageEntry.lastIndexOf('/element-plus/'))}/element-plus`
const source = (file: string) => readFileSync(`${packageRoot}/es/components/${file}`, 'utf8')

const cases = [
  {
    what: "the button's colour library",
    file: 'button/src/button-custom.mjs',
    edit: loadColourOnDemand,
    library: '@ctrl/tinycolor',
    edited: ['if (buttonColor && __kestrovaLoadedTinyColor()) {', 'new (__kestrovaLoadedTinyColor())(buttonColor)'],
    changedLine: 'if (buttonColor) {',
  },
  {
    what: "the form item's validator",
    file: 'form/src/form-item.vue_vue_type_script_setup_true_lang.mjs',
    edit: loadValidatorOnDemand,
    library: 'async-validator',
    edited: ['return new (await __kestrovaLoadAsyncValidator())({'],
    changedLine: 'return new AsyncValidator({',
  },
]

describe('Element Plus libraries loaded on first use', () => {
  it.each(cases)('$what: no static import is left in the installed version', ({ file, edit, library, edited }) => {
    const code = edit(source(file))
    expect(code).not.toMatch(new RegExp(`^import [^;]*from\\s*"${library}"`, 'm'))
    expect(code).toContain(`import("${library}")`)
    for (const line of edited) expect(code).toContain(line)
  })

  it.each(cases)('$what: a version that differs stops the build', ({ file, edit, changedLine }) => {
    expect(() => edit(source(file).replace(changedLine, 'changed();'))).toThrow(/found 0 times/)
  })
})

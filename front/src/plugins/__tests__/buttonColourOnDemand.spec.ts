import { readFileSync } from 'node:fs'
import { createRequire } from 'node:module'

import { describe, expect, it } from 'vitest'

import { loadColourOnDemand } from '../../../scripts/buttonColourOnDemand'

// The package's exports hide its inner files; they sit beside its entry.
const packageEntry = createRequire(import.meta.url).resolve('element-plus')
const buttonCustom = readFileSync(
  `${packageEntry.slice(0, packageEntry.lastIndexOf('/element-plus/'))}/element-plus/es/components/button/src/button-custom.mjs`,
  'utf8',
)

describe("Element Plus button's colour library on first use", () => {
  it('leaves no static import of the library in the installed version', () => {
    const edited = loadColourOnDemand(buttonCustom)
    expect(edited).not.toMatch(/import\s*\{[^}]*\}\s*from\s*"@ctrl\/tinycolor"/)
    expect(edited).toContain('import("@ctrl/tinycolor")')
    expect(edited).toContain('if (buttonColor && __kestrovaLoadedTinyColor()) {')
    expect(edited).not.toMatch(/new TinyColor\(/)
  })

  it('stops the build on a version it does not know', () => {
    expect(() => loadColourOnDemand(buttonCustom.replace('if (buttonColor) {', 'if (buttonColor != null) {'))).toThrow(
      /expected "if \(buttonColor\) \{" once, found 0 times/,
    )
  })
})

import { readFileSync } from 'node:fs'
import { createRequire } from 'node:module'

import * as packageIcons from '@element-plus/icons-vue'
import { describe, expect, it } from 'vitest'

import { importIconsOneByOne, splitIconBundle } from '../../../scripts/iconModules'

const bundle = readFileSync(
  createRequire(import.meta.url).resolve('@element-plus/icons-vue/dist/index.js'),
  'utf8',
)

describe('Element Plus icons one module each', () => {
  const modules = splitIconBundle(bundle)

  it('gives every icon of the package a module that defines that very icon', () => {
    expect([...modules.keys()].sort()).toEqual(Object.keys(packageIcons).sort())
    for (const [name, source] of modules) {
      expect(source).toContain(`name: "${name}"`)
      expect(source.match(/\bname: "/g)).toHaveLength(1)
      expect(source).toMatch(/\nexport default \w+_default;\n$/)
    }
  })

  it.each([
    [
      "import { Close } from '@element-plus/icons-vue'",
      'import Close from "virtual:element-plus-icon/Close";',
    ],
    [
      'import{Close as e,Loading}from"@element-plus/icons-vue";',
      'import e from "virtual:element-plus-icon/Close";\nimport Loading from "virtual:element-plus-icon/Loading";',
    ],
    [
      "import {\n  Setting,\n  Switch as SwitchIcon,\n} from '@element-plus/icons-vue';",
      'import Setting from "virtual:element-plus-icon/Setting";\nimport SwitchIcon from "virtual:element-plus-icon/Switch";',
    ],
  ])('rewrites %j into one import per icon', (code, expected) => {
    expect(importIconsOneByOne(code)).toBe(expected)
  })

  it.each([
    "import * as Icons from '@element-plus/icons-vue'",
    "import { Close } from '@element-plus/icons-vue-extra'",
    "import { ref } from 'vue'",
  ])('leaves %j as it is', (code) => {
    expect(importIconsOneByOne(code)).toBe(code)
  })
})

import { describe, expect, it } from 'vitest'

import { componentTemplate, quotedJson, shownText } from '../buildTexts'

/** The value of a single-quoted script string as the script would read it. */
function readBack(literal: string): string {
  return new Function(`return '${literal}'`)() as string
}

describe('the builder texts', () => {
  it.each([
    ['a text as it is', 'plain', 'plain'],
    ['a list as indented JSON', [{ type: 'input', field: 'name' }], '[\n  {\n    "type": "input",\n    "field": "name"\n  }\n]'],
    ['options as indented JSON', { form: { labelWidth: '100px' } }, '{\n  "form": {\n    "labelWidth": "100px"\n  }\n}'],
  ])('shows %s', (_name, content, text) => {
    expect(shownText(content)).toBe(text)
  })

  it.each([
    ['a plain rule', '[{"type":"input","title":"姓名"}]'],
    ['a backslash in a pattern', '[{"validate":[{"pattern":"^\\\\d+$"}]}]'],
    ["a quote in a title", `[{"title":"学生's 表单"}]`],
    ['a line end and a closing tag', '[{"title":"a\\nb","info":"</script><b>"}]'],
  ])('a script string of %s reads back as the same JSON', (_name, json) => {
    expect(readBack(quotedJson(json))).toBe(json)
    expect(quotedJson(json)).not.toContain('</')
  })

  it('makes a component that renders the rules and options with form-create and an empty submit handler', () => {
    const rules = '[{"type":"input","field":"name","title":"名字"}]'
    const options = '{"form":{"labelWidth":"100px"}}'
    const template = componentTemplate(rules, options)
    expect(template).toMatch(/<form-create\s+v-model:api="fApi"\s+:rule="rule"\s+:option="option"\s+@submit="onSubmit"/)
    const parsed = [...template.matchAll(/formCreate\.parseJson\('((?:[^'\\]|\\.)*)'\)/g)].map((match) => readBack(match[1]!))
    expect(parsed).toEqual([rules, options])
    expect(template).toMatch(/const onSubmit = \(formData: Record<string, unknown>\) => \{\s*\/\/ 提交表单\s*\}/)
  })
})

// The texts the form builder shows: the designer's rules, its options, and a component that renders
// the designed form with form-create.

/** What a dialog shows: text as it is, anything else as JSON indented by two spaces. */
export function shownText(content: unknown): string {
  return typeof content === 'string' ? content : JSON.stringify(content, null, 2)
}

/**
 * JSON placed inside a single-quoted script string: backslashes doubled so that parsing the string
 * gives the JSON back; quotes and line ends escaped so that a title such as "学生's 表单" does not
 * end the string early; "</" broken up so the text cannot close the component's script block.
 */
export function quotedJson(json: string): string {
  return json
    .replace(/\\/g, '\\\\')
    .replace(/'/g, "\\'")
    .replace(/\n/g, '\\n')
    .replace(/\r/g, '\\r')
    .replace(/\u2028/g, '\\u2028')
    .replace(/\u2029/g, '\\u2029')
    .replace(/<\//g, '<\\/')
}

/** A component that renders the designed form: the rules and options parsed from JSON, an empty submit handler. */
export function componentTemplate(rulesJson: string, optionsJson: string): string {
  return `<template>
  <form-create
    v-model:api="fApi"
    :rule="rule"
    :option="option"
    @submit="onSubmit"
  ></form-create>
</template>
<script setup lang="ts">
import formCreate from '@form-create/element-ui'
import { ref } from 'vue'

const fApi = ref()
const rule = ref(formCreate.parseJson('${quotedJson(rulesJson)}'))
const option = ref(formCreate.parseJson('${quotedJson(optionsJson)}'))

const onSubmit = (formData: Record<string, unknown>) => {
  // 提交表单
}
</script>`
}

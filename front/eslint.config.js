import js from '@eslint/js'
import { defineConfigWithVueTs, vueTsConfigs } from '@vue/eslint-config-typescript'
import pluginVue from 'eslint-plugin-vue'
import globals from 'globals'

export default defineConfigWithVueTs(
  {
    name: 'kestrova/files',
    files: ['**/*.{js,mjs,ts,mts,vue}'],
  },
  {
    name: 'kestrova/ignores',
    // dist-shim: the test build of the browser tests; test-results: their screenshots.
    ignores: ['dist/**', 'dist-shim*/**', 'test-results/**', 'coverage/**', 'node_modules/**'],
  },
  js.configs.recommended,
  pluginVue.configs['flat/recommended'],
  vueTsConfigs.recommended,
  {
    name: 'kestrova/rules',
    rules: {
      // Route pages live in folders and are named by them (views/Login/index.vue, views/Error/404.vue).
      'vue/multi-word-component-names': 'off',
      // Short elements stay on one line; layout is not what the linter guards.
      'vue/max-attributes-per-line': 'off',
      'vue/singleline-html-element-content-newline': 'off',
      '@typescript-eslint/consistent-type-imports': 'error',
      eqeqeq: ['error', 'always'],
      'no-console': ['error', { allow: ['warn', 'error', 'info'] }],
    },
  },
  {
    // Browser tests run in Node and hand callbacks to the page, so both sets of globals apply.
    name: 'kestrova/browser-tests',
    files: ['e2e/**/*.{js,mjs}'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
  {
    name: 'kestrova/node-files',
    files: ['scripts/**/*.{js,mjs}', '*.config.{js,ts}'],
    languageOptions: { globals: globals.node },
    rules: { 'no-console': 'off' },
  },
  {
    // No rule here reads types: consistent-type-imports only makes the Vue preset start the
    // TypeScript project service, which made every lint run five times slower for nothing.
    name: 'kestrova/no-type-information',
    languageOptions: { parserOptions: { projectService: false } },
  },
)

// The test build of the front end (the host shim inside): the app's entry page and the test-only
// pages that mount one widget family each, in one build. Each of those pages imports the client
// core and so, through its stores and router, most of the front end: built apart, every page cost
// as much as the whole front end again.
import { fileURLToPath, URL } from 'node:url'

import { mergeConfig } from 'vite'

import base from '../vite.config'

/** The test-only pages, by name; each is served at its path under the build's root. */
export const TEST_PAGES = {
  widgetBench: 'console/widgetBench/index.html',
  pickerBench: 'console/bpmLibrary/pickerBench/index.html',
  bpmnDesignerBench: 'console/bpmnDesigner/bench/index.html',
  simpleDesignerBench: 'console/simpleDesigner/bench/index.html',
  showcaseBench: 'console/mallActivity/showcaseBench/index.html',
  diyDesignerBench: 'console/mallDiy/bench/index.html',
  diyPanelsBench: 'console/mallDiyPanels/bench/index.html',
} as const

const page = (path: string) => fileURLToPath(new URL(path, import.meta.url))

export default mergeConfig(base, {
  build: {
    rollupOptions: {
      input: {
        index: page('../index.html'),
        ...Object.fromEntries(Object.entries(TEST_PAGES).map(([name, path]) => [name, page(`./${path}`)])),
      },
    },
  },
})

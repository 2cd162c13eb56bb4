// The storefront designer's test page, built from the front end's sources with its build settings.
import { fileURLToPath, URL } from 'node:url'

import { mergeConfig } from 'vite'

import base from '../../../../vite.config'

export default mergeConfig(base, {
  build: {
    rollupOptions: {
      input: { diyDesignerBench: fileURLToPath(new URL('./index.html', import.meta.url)) },
    },
  },
})

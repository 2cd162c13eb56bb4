import { fileURLToPath } from 'node:url'

import { configDefaults, defineConfig, mergeConfig } from 'vitest/config'

import viteConfig from './vite.config'

export default mergeConfig(
  viteConfig,
  defineConfig({
    test: {
      environment: 'jsdom',
      // A deadline against hangs, not a speed check: the first test of a file may import a whole
      // page, which takes seconds on a busy machine.
      testTimeout: 30_000,
      hookTimeout: 30_000,
      include: ['src/**/__tests__/*.spec.ts'],
      exclude: [...configDefaults.exclude],
      root: fileURLToPath(new URL('./', import.meta.url)),
      // Element Plus widgets import their own style sheets; let Vite handle them as it does in a
      // build instead of handing raw .css files to Node.
      server: { deps: { inline: ['element-plus'] } },
    },
  }),
)

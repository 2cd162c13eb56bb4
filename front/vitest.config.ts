import { availableParallelism } from 'node:os'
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
      // One worker per processor, at least two: a test file spends much of its time importing
      // and waiting on its rooms, so Vitest's default of one fewer leaves a two-core machine
      // running one file at a time (about 1.6 times as long there).
      maxWorkers: Math.max(2, availableParallelism()),
      include: ['src/**/__tests__/*.spec.ts'],
      exclude: [...configDefaults.exclude],
      root: fileURLToPath(new URL('./', import.meta.url)),
      // Element Plus widgets import their own style sheets; let Vite handle them as it does in a
      // build instead of handing raw .css files to Node.
      server: { deps: { inline: ['element-plus'] } },
    },
  }),
)

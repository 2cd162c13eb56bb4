import { fileURLToPath, URL } from 'node:url'

import vue from '@vitejs/plugin-vue'
import type { Plugin } from 'vite'
import { defineConfig } from 'vite'

import { buttonColourOnDemand } from './scripts/buttonColourOnDemand'
import { formValidatorOnDemand } from './scripts/formValidatorOnDemand'
import { elementPlusIconModules } from './scripts/iconModules'
import { offlineIconSets } from './scripts/offlineIconSets'
import { precompiledMessages } from './scripts/precompiledMessages'
import { signInFrame } from './scripts/signInFrame'

/**
 * Every window's text is set in the bundled body font, which the browser would request only once
 * the first page is laid out; a preload link in the entry page fetches it alongside the scripts.
 */
function preloadBodyFonts(): Plugin {
  return {
    name: 'kestrova-preload-body-fonts',
    apply: 'build',
    transformIndexHtml: {
      order: 'post',
      handler(_html, { bundle }) {
        const fonts = Object.values(bundle ?? {}).filter(
          (file) =>
            file.type === 'asset' &&
            file.fileName.endsWith('.woff2') &&
            file.originalFileNames.some((name) => name.startsWith('src/assets/fonts/')),
        )
        return fonts.map((font) => ({
          tag: 'link',
          attrs: { rel: 'preload', as: 'font', type: 'font/woff2', crossorigin: '', href: `/${font.fileName}` },
          injectTo: 'head' as const,
        }))
      },
    },
  }
}

const DAYJS_MODULE = /\/node_modules\/dayjs\/dayjs\.min\.js$/

// The host serves dist/ from a store compiled into its executable at app://localhost/, so every
// emitted file must sit at a fixed place under that root: the entry page and the public files at
// the top, everything Vite produces under assets/ with content hashes.
export default defineConfig({
  base: '/',
  plugins: [
    vue(),
    preloadBodyFonts(),
    signInFrame(),
    precompiledMessages(),
    offlineIconSets(fileURLToPath(new URL('./src', import.meta.url))),
    elementPlusIconModules(),
    buttonColourOnDemand(),
    formValidatorOnDemand(),
  ],
  // The translator is used through its composition API only; its legacy API stays out of the entry.
  define: {
    __VUE_I18N_LEGACY_API__: 'false',
  },
  resolve: {
    alias: {
      '@': fileURLToPath(new URL('./src', import.meta.url)),
    },
  },
  server: {
    port: 8080,
    strictPort: true,
  },
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    assetsDir: 'assets',
    // WebKitGTK and WebView2 both run ES modules with dynamic import natively.
    target: 'es2022',
    // Files come from the local store, not a network, so inlining saves nothing and would hide
    // assets that the host is expected to serve by path.
    assetsInlineLimit: 0,
    rollupOptions: {
      // dayjs is CommonJS, so Rollup keeps it wherever Element Plus' index is imported (the entry
      // included) unless told that loading it changes nothing; the date widgets still get it.
      treeshake: {
        moduleSideEffects: (id) => !DAYJS_MODULE.test(id),
      },
      output: {
        entryFileNames: 'assets/[name]-[hash].js',
        chunkFileNames: 'assets/[name]-[hash].js',
        assetFileNames: 'assets/[name]-[hash][extname]',
      },
    },
  },
})

import { fileURLToPath, URL } from 'node:url'

import vue from '@vitejs/plugin-vue'
import { defineConfig } from 'vite'

// The host serves dist/ from a store compiled into its executable at app://localhost/, so every
// emitted file must sit at a fixed place under that root: the entry page and the public files at
// the top, everything Vite produces under assets/ with content hashes.
export default defineConfig({
  base: '/',
  plugins: [vue()],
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
      output: {
        entryFileNames: 'assets/[name]-[hash].js',
        chunkFileNames: 'assets/[name]-[hash].js',
        assetFileNames: 'assets/[name]-[hash][extname]',
      },
    },
  },
})

import type { App } from 'vue'
import { createRouter, createWebHistory } from 'vue-router'

import { loadAnalytics } from './analytics'
import { asRouteRecords, constantRoutes } from './routes'

const router = createRouter({
  history: createWebHistory('/'),
  strict: true,
  routes: asRouteRecords(constantRoutes),
  scrollBehavior: () => ({ left: 0, top: 0 }),
})

/** Installs the router; the first navigation starts here, through the guards already in place. */
export function setupRouter(app: App<Element>): void {
  try {
    const decision = loadAnalytics()
    if (!decision.load) console.info(`[analytics] not loaded: ${decision.reason}`)
  } catch (error) {
    // A malformed installation setting must not keep the window from starting.
    console.error('[analytics] not loaded:', error)
  }
  app.use(router)
}

export default router

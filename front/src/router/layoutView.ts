import type { RouteComponent } from 'vue-router'

/** The main layout; a lazy chunk so full-window pages (sign-in, exam) never load it. */
export const Layout = (): Promise<RouteComponent> => import('@/layout/Layout.vue')

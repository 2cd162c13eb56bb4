import type { RouteRecordRaw } from 'vue-router'

export const routes: RouteRecordRaw[] = [
  { path: '/', redirect: '/login' },
  {
    path: '/login',
    name: 'Login',
    component: () => import('@/views/Login/index.vue'),
  },
  // Unknown addresses end on the not-found page instead of a blank window.
  { path: '/:pathMatch(.*)*', component: () => import('@/views/Error/404.vue') },
]

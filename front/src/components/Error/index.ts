// The error panel is the one the exam client's error pages already show; the console uses the
// same component under its widget name.
export { default as Error, default as ErrorPanel } from '@/views/Error/ErrorPanel.vue'
export type { ErrorType } from '@/views/Error/ErrorPanel.vue'

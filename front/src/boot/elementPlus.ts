import { ElButton, ElLoading, ElScrollbar } from 'element-plus'
import 'element-plus/es/components/button/style/css'
import 'element-plus/es/components/loading/style/css'
import 'element-plus/es/components/scrollbar/style/css'
import type { App } from 'vue'

/**
 * The few Element Plus pieces used everywhere: the loading directive and service, the scrollbar
 * and the button. Every other widget is imported where it is used, so pages load only their own.
 */
export function setupElementPlus(app: App): void {
  app.use(ElLoading)
  app.use(ElScrollbar)
  app.use(ElButton)
}

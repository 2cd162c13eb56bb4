import type { App } from 'vue'

import { hasPermi } from './hasPermi'
import { hasRole } from './hasRole'

export { hasPermi, hasRole }

/** Registers v-hasRole and v-hasPermi. */
export function setupPermissionDirectives(app: App): void {
  app.directive('hasRole', hasRole)
  app.directive('hasPermi', hasPermi)
}

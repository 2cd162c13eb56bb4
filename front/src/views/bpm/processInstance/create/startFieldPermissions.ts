import type { Api } from '@form-create/element-ui'

import { FieldPermissionType } from '@/components/SimpleProcessDesignerV2'

/** The start node's field permissions on the form: READ disables a field, WRITE enables it, NONE hides it. */
export function applyStartFieldPermissions(api: Pick<Api, 'disabled' | 'hidden'>, permissions: Readonly<Record<string, string>> | null | undefined): void {
  for (const [field, permission] of Object.entries(permissions ?? {})) {
    if (permission === FieldPermissionType.READ) api.disabled(true, field)
    else if (permission === FieldPermissionType.WRITE) api.disabled(false, field)
    else if (permission === FieldPermissionType.NONE) api.hidden(true, field)
  }
}

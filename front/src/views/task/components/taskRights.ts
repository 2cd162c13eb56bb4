// The rights that show the buttons of the wizard's steps: the task pages' own rights.

import { TASK_PERMISSION } from '../list/variants'

export const TASK_RIGHTS = {
  create: `${TASK_PERMISSION}:create`,
  update: `${TASK_PERMISSION}:update`,
  delete: `${TASK_PERMISSION}:delete`,
} as const

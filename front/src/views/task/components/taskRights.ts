// The rights that show the buttons of the exam administration pages (the server's own names).

export const TASK_RIGHTS = {
  create: 'system:sms-channel:create',
  update: 'system:sms-channel:update',
  delete: 'system:sms-channel:delete',
} as const

// The confirm and success texts of the customer page's actions; `name` is the customer's name.

/** Deal status: the question names the value it changes to (the opposite of the current one). */
export const dealStatusQuestion = (dealStatus: boolean | undefined) => `确定更新成交状态为【${dealStatus ? '未成交' : '已成交'}】吗？`

export const CUSTOMER_ACTION_TEXTS = {
  lock: { ask: (name: string) => `确定锁定客户【${name}】 吗？`, done: (name: string) => `锁定客户【${name}】成功` },
  unlock: { ask: (name: string) => `确定解锁客户【${name}】 吗？`, done: (name: string) => `解锁客户【${name}】成功` },
  receive: { ask: (name: string) => `确定领取客户【${name}】 吗？`, done: (name: string) => `领取客户【${name}】成功` },
  putPool: { ask: (name: string) => `确定将客户【${name}】放入公海吗？`, done: (name: string) => `客户【${name}】放入公海成功` },
} as const

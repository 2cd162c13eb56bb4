// Texts of the mail client that more than one place shows.

/** The header logo's word mark. */
export const MAIL_BRAND = '邮箱'
export const RETRY_TEXT = '重试'
/** How long an error stays on screen: long enough to read a sentence. */
export const ERROR_TOAST_MS = 6000
/** Prefix of a failed settings or quick-fill record. */
export const RECORD_FAILED_PREFIX = '本次操作未记录：'

/** Texts shown for an envelope code whose reply carries no `msg`. */
const errorCode: Readonly<Record<string, string>> = {
  '401': '认证失败，无法访问系统资源',
  '403': '当前操作没有权限',
  '404': '访问资源不存在',
  default: '系统未知错误，请反馈给管理员',
}

export function defaultMessageFor(code: number): string {
  return errorCode[String(code)] ?? (errorCode.default as string)
}

/** Replies of the token refresh that end a call at once: no refresh, no message. */
export const REFRESH_TOKEN_FAILURE_TEXTS: readonly string[] = ['无效的刷新令牌', '刷新令牌已过期']

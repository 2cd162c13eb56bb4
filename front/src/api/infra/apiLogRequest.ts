/** What the access log and the error log both record of a call. */
export interface ApiLogRequestVO {
  id: number
  traceId: string
  applicationName: string
  userId: number
  /** `USER_TYPE`. */
  userType: number
  userIp: string
  userAgent: string
  requestMethod: string
  requestUrl: string
  requestParams: string
}

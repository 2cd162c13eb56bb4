// Calls to an exam server that is not (yet) the configured one: they go to the address being
// typed in, through the plain client, with no token, tenant or envelope handling. The client is
// fetched with the first call, so the sign-in page does not wait for it.

import { API_PREFIX } from '@/config/axios/config'
import { isNonEmptyString, isRecord } from '@/utils/typeGuards'

/** Resolves when the server answers its sign-in configuration with any HTTP success status. */
export async function testServer(fullAddress: string): Promise<void> {
  const { plainClient } = await import('@/config/axios/plainClient')
  await plainClient.get(`${fullAddress}${API_PREFIX}/system/auth/login_config`)
}

/** The name of the school (tenant) whose website is `website`; rejects when there is none. */
export async function lookUpSchoolName(fullAddress: string, website: string): Promise<string> {
  const { plainClient } = await import('@/config/axios/plainClient')
  const reply = await plainClient.get<unknown>(
    `${fullAddress}${API_PREFIX}/system/tenant/get-by-website`,
    { params: { website } },
  )
  const body = reply.data
  const name = isRecord(body) && isRecord(body.data) ? body.data.name : undefined
  if (!isNonEmptyString(name)) {
    const message = isRecord(body) && isNonEmptyString(body.msg) ? body.msg : '服务器未返回学校名称'
    throw new Error(message)
  }
  return name
}

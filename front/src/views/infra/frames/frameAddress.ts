// Where a monitoring frame points. A configured address is used as it stands when it is a web
// address; a path (the configured one or the page's default) is a console of the exam server and
// is resolved against the exam server's address — relative to the client's own origin it would load
// the client itself in the frame, whose start in the `login` window signs the administrator out.
// Other schemes (javascript:, data:, file:) are never framed.

import { examServerAddress } from '@/views/report/reportAddress'

const WEB_ADDRESS = /^https?:\/\//i

export type FrameAddress = { ok: true; url: string } | { ok: false; reason: string }

/**
 * The frame's address from the configured value (empty: none) and the page's default (a path of
 * the exam server, or an address the build sets; empty when the build sets none).
 */
export function frameAddress(configured: string | null | undefined, fallback: string, server: string = examServerAddress()): FrameAddress {
  const value = (configured ?? '').trim() || fallback.trim()
  if (value === '') return { ok: false, reason: '未配置地址' }
  if (WEB_ADDRESS.test(value)) return { ok: true, url: value }
  if (value.startsWith('/') && !value.startsWith('//')) return { ok: true, url: `${server.replace(/\/+$/, '')}${value}` }
  return { ok: false, reason: `地址无效：${value}` }
}

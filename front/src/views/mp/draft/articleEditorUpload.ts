// The article editor sends its pictures straight to the account's permanent materials, as the
// WeChat article body may only show pictures WeChat keeps.

import type { IEditorConfig } from '@wangeditor/editor'

import { config } from '@/config/axios'
import { getAccessToken, getCachedTenantId } from '@/utils/auth'

type InsertImage = (url: string, alt: string, href: string) => void

interface UploadReply {
  code?: number
  msg?: string
  data?: { url?: string }
}

/**
 * The picture upload of the article editor for `accountId`. The access token is read as each upload
 * is sent (the uploader reads its headers then), so a token refreshed while an article is being
 * written still works; the tenant stays for the whole sign-in. `alert` shows a failure's message.
 */
export function articleImageUpload(accountId: number, alert: (text: string) => void): Partial<IEditorConfig> {
  const tenantId = getCachedTenantId()
  return {
    MENU_CONF: {
      uploadImage: {
        server: `${config.base_url}/mp/material/upload-permanent`,
        fieldName: 'file',
        maxFileSize: 5 * 1024 * 1024,
        maxNumberOfFiles: 10,
        allowedFileTypes: ['image/*'],
        meta: { accountId, type: 'image' },
        metaWithUrl: true,
        headers: {
          Accept: '*',
          get Authorization() {
            return `Bearer ${getAccessToken() ?? ''}`
          },
          ...(tenantId === null ? {} : { 'tenant-id': String(tenantId) }),
        },
        withCredentials: true,
        timeout: 5000,
        onError(_file: File, error: Error) {
          alert(error.message)
        },
        customInsert(reply: UploadReply, insert: InsertImage) {
          const url = reply.data?.url
          if ((reply.code ?? 0) !== 0 || !url) {
            alert(`上传出错：${reply.msg ?? ''}`)
            return
          }
          insert(url, 'image', url)
        },
      },
    },
  }
}

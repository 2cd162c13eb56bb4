import { request } from '@/config/axios'

/** One message of a conversation; `content` is JSON text (plain text for a system message). */
export interface KeFuMessageRespVO {
  id: number
  conversationId: number
  /** `UserTypeEnum`: 1 member, 2 administrator. */
  senderType: number
  senderAvatar: string
  contentType: number
  content: string
  /** Milliseconds. */
  createTime: number
}

export interface KeFuMessageSendReqVO {
  conversationId: number
  contentType: number
  content: string
}

export const KeFuMessageApi = {
  /** The page of messages before `createTime` ("YYYY-MM-DD HH:mm:ss"; empty for the newest), newest first. */
  getKeFuMessageList: (params: { conversationId: number; createTime?: string }) =>
    request.get<KeFuMessageRespVO[]>({ url: '/promotion/kefu-message/list', params }),
  sendKeFuMessage: (data: KeFuMessageSendReqVO) => request.post<number>({ url: '/promotion/kefu-message/send', data }),
  updateKeFuMessageReadStatus: (conversationId: number) =>
    request.put<boolean>({ url: '/promotion/kefu-message/update-read-status', params: { conversationId } }),
}

// The folder list and the page each entry opens.

export type MailPage = 'home' | 'write' | 'sent' | 'settings' | 'englishAccount' | 'empty'

export type FolderId =
  | 'write'
  | 'receive'
  | 'contacts'
  | 'inbox'
  | 'starred'
  | 'group'
  | 'drafts'
  | 'sent'
  | 'deleted'
  | 'junk'
  | 'subscriptions'

export interface MailFolder {
  id: FolderId
  label: string
}

/** The three large entries at the top. */
export const MAIN_FOLDERS: readonly MailFolder[] = [
  { id: 'write', label: '写信' },
  { id: 'receive', label: '收信' },
  { id: 'contacts', label: '通讯录' },
]

export const MAIL_FOLDERS: readonly MailFolder[] = [
  { id: 'inbox', label: '收件箱' },
  { id: 'starred', label: '星标邮件' },
  { id: 'group', label: '群邮件' },
  { id: 'drafts', label: '草稿箱' },
  { id: 'sent', label: '已发送' },
  { id: 'deleted', label: '已删除' },
  { id: 'junk', label: '垃圾箱' },
  { id: 'subscriptions', label: 'QQ邮箱订阅' },
]

/** Only writing and the sent list have pages; every other folder is empty. */
export function pageOfFolder(id: FolderId): MailPage {
  if (id === 'write') return 'write'
  if (id === 'sent') return 'sent'
  return 'empty'
}

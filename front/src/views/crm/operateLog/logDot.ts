import type { OperateLogVO } from '@/api/crm/operateLog'
import { DICT_TYPE, getDictObj } from '@/utils/dict'

const DOT_COLOURS: Readonly<Record<string, string>> = {
  success: '#67C23A',
  info: '#909399',
  warning: '#E6A23C',
  danger: '#F56C6C',
}

/** The timeline dot of an entry: the first character of its user type and that type's colour. */
export function logDot(entry: Pick<OperateLogVO, 'userType'>): { text: string; colour: string } {
  const type = getDictObj(DICT_TYPE.USER_TYPE, entry.userType)
  return { text: type?.label?.charAt(0) ?? '', colour: DOT_COLOURS[type?.colorType ?? ''] ?? '#409EFF' }
}

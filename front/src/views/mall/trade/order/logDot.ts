import { DICT_TYPE, getDictObj } from '@/utils/dict'

const DOT_COLOURS: Record<string, string> = { success: '#67C23A', info: '#909399', warning: '#E6A23C', danger: '#F56C6C' }
const DEFAULT_COLOUR = '#409EFF'

/** A log line's dot: the first character of who wrote it (user_type) and that entry's colour. */
export function logDot(userType: unknown, fallback = ''): { text: string; colour: string } {
  const option = getDictObj(DICT_TYPE.USER_TYPE, userType)
  return { text: option?.label.charAt(0) || fallback, colour: DOT_COLOURS[option?.colorType ?? ''] ?? DEFAULT_COLOUR }
}

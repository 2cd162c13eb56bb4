import type { DictRow } from '../../../data/types.js';

function rows(dictType: string, entries: Array<[string, string, string?]>): DictRow[] {
  return entries.map(([value, label, colorType = 'default']) => ({ dictType, value, label, colorType, cssClass: '' }));
}

export const MP_DICTS: DictRow[] = [
  ...rows('mp_auto_reply_request_match', [['1', '完全匹配', 'primary'], ['2', '半匹配', 'success']]),
  ...rows('mp_message_type', [
    ['text', '文本'], ['image', '图片'], ['voice', '语音'], ['video', '视频'], ['shortvideo', '小视频'],
    ['link', '链接'], ['location', '位置'], ['music', '音乐'], ['news', '图文'], ['event', '事件'],
  ]),
];

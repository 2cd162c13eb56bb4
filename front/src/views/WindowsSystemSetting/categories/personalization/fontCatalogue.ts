export interface FontCard {
  name: string
  sample: string
  faces: number
}

export const FONT_CARDS: readonly FontCard[] = [
  { name: '仿宋', sample: '今天天气不错，适合出去走走。', faces: 1 },
  { name: '黑体', sample: '每一个人都有自己的梦想。', faces: 1 },
  { name: '楷体', sample: '书山有路勤为径。', faces: 1 },
  { name: '楷体', sample: '学海无涯苦作舟。', faces: 1 },
  { name: 'Microsoft YaHei', sample: '看那美丽的风景。', faces: 4 },
  { name: 'Segoe UI', sample: 'The quick brown fox jumps.', faces: 6 },
]

/** Cards whose name contains the search text, ignoring case. */
export function searchFonts(cards: readonly FontCard[], text: string): FontCard[] {
  const needle = text.trim().toLowerCase()
  return cards.filter((card) => card.name.toLowerCase().includes(needle))
}

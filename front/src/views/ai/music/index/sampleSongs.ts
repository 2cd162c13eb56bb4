// The music page works without the music service: a creation is answered with sample songs.

import cover from './assets/cover.svg'

/** A song as the page shows it; `lyric` is HTML lines. */
export interface Song {
  id: number
  title: string
  desc: string
  date: string
  imageUrl: string
  audioUrl: string
  videoUrl: string
  lyric: string
}

/** How long a creation takes before its songs appear. */
export const SAMPLE_DELAY_MS = 3000

const SAMPLE_LYRIC = [
  '[Verse 1]',
  '清晨的机房灯光亮起',
  '键盘敲出第一行代码的旋律',
  '屏幕上跳动着我的名字',
  '每一次编译都是新的开始',
  '[Chorus]',
  '我走后 星河依旧',
  '代码会替我 说声再见',
].map((line) => `<p>${line}</p>`).join('')

/** The 20 sample songs of a creation: ids 0 to 19, one picture, one style and one lyric. */
export function sampleSongs(): Song[] {
  return Array.from({ length: 20 }, (_, id) => ({
    id,
    title: `我走后${id}`,
    desc: 'Metal, symphony, film soundtrack, grand, majestic',
    date: '2024年04月30日 14:02:57',
    imageUrl: cover,
    audioUrl: '',
    videoUrl: '',
    lyric: SAMPLE_LYRIC,
  }))
}

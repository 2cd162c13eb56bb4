// The chat's emoji: a bracketed name per picture. Texts carry the names; the chat shows pictures.

/** [name as typed, picture file] */
const EMOJI_TABLE: ReadonlyArray<readonly [string, string]> = [
  ['[笑掉牙]', 'xiaodiaoya'], ['[可爱]', 'keai'], ['[冷酷]', 'lengku'], ['[闭嘴]', 'bizui'], ['[生气]', 'shengqi'],
  ['[惊恐]', 'jingkong'], ['[瞌睡]', 'keshui'], ['[大笑]', 'daxiao'], ['[爱心]', 'aixin'], ['[坏笑]', 'huaixiao'],
  ['[飞吻]', 'feiwen'], ['[疑问]', 'yiwen'], ['[开心]', 'kaixin'], ['[发呆]', 'fadai'], ['[流泪]', 'liulei'],
  ['[汗颜]', 'hanyan'], ['[惊悚]', 'jingshu'], ['[困~]', 'kun'], ['[心碎]', 'xinsui'], ['[天使]', 'tianshi'],
  ['[晕]', 'yun'], ['[啊]', 'a'], ['[愤怒]', 'fennu'], ['[睡着]', 'shuizhuo'], ['[面无表情]', 'mianwubiaoqing'],
  ['[难过]', 'nanguo'], ['[犯困]', 'fankun'], ['[好吃]', 'haochi'], ['[呕吐]', 'outu'], ['[龇牙]', 'ziya'],
  ['[懵比]', 'mengbi'], ['[白眼]', 'baiyan'], ['[饿死]', 'esi'], ['[凶]', 'xiong'], ['[感冒]', 'ganmao'],
  ['[流汗]', 'liuhan'], ['[笑哭]', 'xiaoku'], ['[流口水]', 'liukoushui'], ['[尴尬]', 'ganga'], ['[惊讶]', 'jingya'],
  ['[大惊]', 'dajing'], ['[不好意思]', 'buhaoyisi'], ['[大闹]', 'danao'], ['[不可思议]', 'bukesiyi'], ['[爱你]', 'aini'],
  ['[红心]', 'hongxin'], ['[点赞]', 'dianzan'], ['[恶魔]', 'emo'],
]

const PICTURES = import.meta.glob<string>('../assets/emoji/*.svg', { eager: true, import: 'default', query: '?url' })

export interface Emoji {
  name: string
  url: string
}

function pictureOf(file: string): string {
  const url = PICTURES[`../assets/emoji/${file}.svg`]
  if (url === undefined) throw new Error(`emoji picture missing: ${file}`)
  return url
}

export const EMOJI_LIST: readonly Emoji[] = EMOJI_TABLE.map(([name, file]) => ({ name, url: pictureOf(file) }))

const BY_NAME = new Map(EMOJI_LIST.map((emoji) => [emoji.name, emoji.url]))

/** A bracketed run without brackets inside: the shortest candidate for a name. */
const EMOJI_CODE = /\[[^[\]]+?\]/g

const EMOJI_STYLE = 'width: 20px; height: 20px; margin: 0 1px 3px 1px; vertical-align: middle'

/**
 * The text with every known emoji name turned into its picture; unknown names stay as typed. The
 * result is HTML that is shown through the sanitiser only.
 */
export function replaceEmoji(text: string): string {
  return text.replace(EMOJI_CODE, (code) => {
    const url = BY_NAME.get(code)
    return url === undefined ? code : `<img src="${url}" alt="${code}" style="${EMOJI_STYLE}" />`
  })
}

// The fixed choices of the drawing forms.

import { AiPlatformEnum } from '@/views/ai/utils/constants'

export interface ChoiceVO {
  key: string
  name: string
}

/** A size of a picture, drawn as a grey box of the ratio. */
export interface SizeVO {
  key: string
  name?: string
  width: number
  height: number
  boxWidth: number
  boxHeight: number
}

export const HOT_WORDS = ['中国旗袍', '古装美女', '卡通头像', '机甲战士', '童话小屋', '中国长城']
export const HOT_WORDS_EN = ['Chinese Cheongsam', 'Ancient Beauty', 'Cartoon Avatar', 'Mech Warrior', 'Fairy Tale Cottage', 'The Great Wall of China']

/** The platforms the common form draws with. */
export const COMMON_PLATFORMS: ChoiceVO[] = [
  { key: AiPlatformEnum.TONG_YI, name: '通义万相' },
  { key: AiPlatformEnum.YI_YAN, name: '百度千帆' },
  { key: AiPlatformEnum.ZHI_PU, name: '智谱 AI' },
  { key: AiPlatformEnum.SILICON_FLOW, name: '硅基流动' },
]

export const DALL_MODELS: ChoiceVO[] = [
  { key: 'dall-e-3', name: 'DALL·E 3' },
  { key: 'dall-e-2', name: 'DALL·E 2' },
]
export const DALL_STYLES: ChoiceVO[] = [
  { key: 'vivid', name: '清晰' },
  { key: 'natural', name: '自然' },
]
export const DALL_SIZES: SizeVO[] = [
  { key: '1024x1024', name: '1:1', width: 1024, height: 1024, boxWidth: 30, boxHeight: 30 },
  { key: '1024x1792', name: '3:5', width: 1024, height: 1792, boxWidth: 30, boxHeight: 50 },
  { key: '1792x1024', name: '5:3', width: 1792, height: 1024, boxWidth: 50, boxHeight: 30 },
]

export const MJ_MODELS: ChoiceVO[] = [
  { key: 'midjourney', name: 'MJ' },
  { key: 'niji', name: 'NIJI' },
]
export const MJ_SIZES: SizeVO[] = [
  { key: '1:1', width: 1, height: 1, boxWidth: 30, boxHeight: 30 },
  { key: '3:4', width: 3, height: 4, boxWidth: 30, boxHeight: 40 },
  { key: '4:3', width: 4, height: 3, boxWidth: 40, boxHeight: 30 },
  { key: '9:16', width: 9, height: 16, boxWidth: 30, boxHeight: 50 },
  { key: '16:9', width: 16, height: 9, boxWidth: 50, boxHeight: 30 },
]
export const MJ_VERSIONS: Record<string, Array<{ value: string; label: string }>> = {
  midjourney: ['6.0', '5.2', '5.1', '5.0', '4.0'].map((value) => ({ value, label: `v${value}` })),
  niji: [{ value: '5', label: 'v5' }],
}

const choices = (keys: string[]): ChoiceVO[] => keys.map((key) => ({ key, name: key }))
export const SD_SAMPLERS = choices(['DDIM', 'DDPM', 'K_DPMPP_2M', 'K_DPMPP_2S_ANCESTRAL', 'K_DPM_2', 'K_DPM_2_ANCESTRAL', 'K_EULER', 'K_EULER_ANCESTRAL', 'K_HEUN', 'K_LMS'])
export const SD_CLIP_GUIDANCE = choices(['NONE', 'FAST_BLUE', 'FAST_GREEN', 'SIMPLE', 'SLOW', 'SLOWER', 'SLOWEST'])
export const SD_STYLES = choices([
  '3d-model', 'analog-film', 'anime', 'cinematic', 'comic-book', 'digital-art', 'enhance', 'fantasy-art', 'isometric',
  'line-art', 'low-poly', 'modeling-compound', 'neon-punk', 'origami', 'photographic', 'pixel-art', 'tile-texture',
])
/** The Stable Diffusion model the form draws with. */
export const SD_MODEL = 'stable-diffusion-v1-6'

/** The four forms of the page, by the platform they draw with ("common" for the domestic platforms). */
export const IMAGE_FORMS = [
  { label: '通用', value: 'common' },
  { label: 'DALL3 绘画', value: AiPlatformEnum.OPENAI },
  { label: 'MJ 绘画', value: AiPlatformEnum.MIDJOURNEY },
  { label: 'SD 绘图', value: AiPlatformEnum.STABLE_DIFFUSION },
]

/** A choice's name by its key (the key itself when unknown). */
export const nameOf = (list: ChoiceVO[], key: unknown) => list.find((item) => item.key === key)?.name ?? String(key ?? '')

// Codes shared by the AI pages.

/** Model types (`AI_MODEL_TYPE`): what a model is for. */
export const AiModelTypeEnum = {
  CHAT: 1,
  IMAGE: 2,
  VOICE: 3,
  VIDEO: 4,
  EMBEDDING: 5,
  RERANK: 6,
} as const

/** Platform codes (`AI_PLATFORM`). */
export const AiPlatformEnum = {
  TONG_YI: 'TongYi',
  YI_YAN: 'YiYan',
  DEEP_SEEK: 'DeepSeek',
  ZHI_PU: 'ZhiPu',
  XING_HUO: 'XingHuo',
  SILICON_FLOW: 'SiliconFlow',
  OPENAI: 'OpenAI',
  OLLAMA: 'Ollama',
  STABLE_DIFFUSION: 'StableDiffusion',
  MIDJOURNEY: 'Midjourney',
  SUNO: 'Suno',
} as const

/** Drawing and music states (`AI_IMAGE_STATUS`, `AI_MUSIC_STATUS`). */
export const AiGenerateStatus = {
  IN_PROGRESS: 10,
  SUCCESS: 20,
  FAIL: 30,
} as const

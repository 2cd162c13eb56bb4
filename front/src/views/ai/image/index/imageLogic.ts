// Pure rules of the drawing page: which model a form draws with, the hot-word toggle, the
// polling of pictures still being drawn, and the Chinese-text check of Stable Diffusion.

import type { ImageVO } from '@/api/ai/image'
import type { ModelOption } from '@/api/ai/model/model'
import { AiGenerateStatus } from '@/views/ai/utils/constants'

/** The image model whose identifier is `model` on `platform`, if the server offers one. */
export function findImageModel(models: ModelOption[], platform: string, model: string): ModelOption | undefined {
  return models.find((item) => item.platform === platform && item.model === model)
}

/** The first image model of a platform (the common form's choice). */
export function firstModelOf(models: ModelOption[], platform: string): ModelOption | undefined {
  return models.find((item) => item.platform === platform)
}

/** Clicking a hot word: a new word is selected and becomes the prompt; the selected one is only deselected. */
export function toggleHotWord(selected: string, word: string, prompt: string): { selected: string; prompt: string } {
  if (selected === word) return { selected: '', prompt }
  return { selected: word, prompt: word }
}

/** Stable Diffusion reads no Chinese. */
export const hasChinese = (text: string) => /[\u4e00-\u9fa5]/.test(text)

/** The ids of the pictures still being drawn. */
export const inProgressIds = (list: ImageVO[]) => list.filter((image) => image.status === AiGenerateStatus.IN_PROGRESS).map((image) => image.id)

/**
 * One poll's result applied to the list: pictures that ended replace their entries; those still
 * being drawn stay to be polled.
 */
export function applyPoll(list: ImageVO[], polled: ImageVO[]): { list: ImageVO[]; pending: number[] } {
  const ended = new Map(polled.filter((image) => image.status !== AiGenerateStatus.IN_PROGRESS).map((image) => [image.id, image]))
  const pending = polled.filter((image) => image.status === AiGenerateStatus.IN_PROGRESS).map((image) => image.id)
  return { list: list.map((image) => ended.get(image.id) ?? image), pending }
}

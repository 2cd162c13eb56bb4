// The self-training modes: the exam mode each card sets and the heading of its task list.

export interface TrainingMode {
  mode: number
  name: string
  icon: string
}

export const TRAINING_MODES: readonly TrainingMode[] = [
  { mode: 2, name: '高考模式', icon: 'icon-gaokao' },
  { mode: 4, name: '随机模式', icon: 'icon-suiji' },
  { mode: 5, name: '模块分类', icon: 'icon-bankuaifenlei' },
  { mode: 6, name: 'AI智能组卷', icon: 'icon-AIzhineng' },
]

/** Whether a mode is one of the self-training modes (its task list leads back to their page). */
export function isSelfTrainingMode(mode: number): boolean {
  return TRAINING_MODES.some((entry) => entry.mode === mode)
}

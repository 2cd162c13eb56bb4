// The steps of the task wizard in the order the teacher walks them.

import type { Component } from 'vue'
import { defineAsyncComponent } from 'vue'

export interface WizardStep {
  title: string
  page: Component
  /** A step the server must allow first ("考场设置"). */
  guarded?: boolean
}

export const WIZARD_STEPS: WizardStep[] = [
  { title: '试卷方案', page: defineAsyncComponent(() => import('./schemes/SchemeStep.vue')) },
  { title: '试卷管理', page: defineAsyncComponent(() => import('./papers/PaperStep.vue')) },
  { title: '参数设置', page: defineAsyncComponent(() => import('./params/ParamStep.vue')) },
  { title: '考场设置', page: defineAsyncComponent(() => import('./sessions/SessionStep.vue')), guarded: true },
  { title: '人员设置', page: defineAsyncComponent(() => import('./persons/PersonStep.vue')) },
]

/** What the step check says when it refuses without a reason. */
export const SESSION_STEP_REFUSED = '无法进入考场设置步骤'

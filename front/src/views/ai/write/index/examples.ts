// The writing page's form, its starting values and its two examples.

import type { WriteRequest } from '@/api/ai/write/stream'

/** 撰写 (1) writes from a brief; 回复 (2) answers a text. */
export const WriteType = { WRITING: 1, REPLY: 2 } as const
export type WriteTypeCode = (typeof WriteType)[keyof typeof WriteType]

export interface WriteForm {
  prompt: string
  originalContent: string
  length: number
  format: number
  tone: number
  language: number
}

export const initialWriteForm = (): WriteForm => ({ prompt: '', originalContent: '', length: 1, format: 1, tone: 1, language: 1 })

interface WriteExample {
  form: Partial<WriteForm>
  /** What the example would produce, shown as the result. */
  data: string
}

export const WRITE_EXAMPLES: Record<'write' | 'reply', WriteExample> = {
  write: {
    form: { prompt: 'vue' },
    data: `Vue.js 是一个用于构建用户界面的渐进式 JavaScript 框架。它的核心库只关注视图层，易于上手，也便于与其他库或已有项目整合。

Vue.js 的核心是响应式的数据绑定和组件化的视图。开发者用简洁的模板语法声明式地把数据渲染进页面，数据一变，页面随之更新，不必手动操作 DOM。

组件是 Vue.js 最有力的特性之一。一个页面可以拆成若干个独立、可复用的组件，每个组件拥有自己的模板、逻辑和样式，大型应用因此易于维护。

在我们学校的 Web 前端课程里，同学们会用 Vue.js 完成一个成绩查询的小项目：从接口读取数据、用组件展示表格、用路由在页面之间切换。学会这些，就掌握了现代前端开发的基本思路。`,
  },
  reply: {
    form: { originalContent: '领导，我想请假', prompt: '不批' },
    data: `您好：

感谢您的来信。经过考虑，这次的请假申请暂不能批准。

近期实训室的课程安排紧张，您负责的网络布线实验需要按计划完成。

如有特殊情况，欢迎当面沟通，我们一起想办法调整。`,
  },
}

/** The request of a form on a tab: a reply carries the text it answers, a writing does not. */
export function writeRequestOf(type: WriteTypeCode, form: WriteForm): WriteRequest {
  const { originalContent, ...rest } = form
  return type === WriteType.REPLY ? { ...rest, originalContent, type } : { ...rest, type }
}

/** Why the form cannot be sent yet (a warning), or nothing. */
export function writeFormProblem(type: WriteTypeCode, form: WriteForm): string | undefined {
  if (type === WriteType.REPLY && !form.originalContent) return '请输入原文'
  if (!form.prompt) return type === WriteType.REPLY ? '请输入回复内容' : '请输入写作内容'
  return undefined
}

// The document's root messages and signals.
import type { ModdleElement } from '../types'

import { definitions, moddle, updateModdleProperties } from './bpmnInstances'

export type RootKind = 'message' | 'signal'

const ROOT_TYPE: Readonly<Record<RootKind, string>> = { message: 'bpmn:Message', signal: 'bpmn:Signal' }

export const EXISTS_MESSAGE: Readonly<Record<RootKind, string>> = {
  message: '该消息已存在，请修改id后重新保存',
  signal: '该信号已存在，请修改id后重新保存',
}

export function rootElementsOf(kind: RootKind): ModdleElement[] {
  return ((definitions().rootElements as ModdleElement[] | undefined) ?? []).filter((root) => root.$type === ROOT_TYPE[kind])
}

/** Adds a root message or signal; an id that exists already is refused with its message. */
export function addRootElement(kind: RootKind, id: string, name: string): ModdleElement {
  if (rootElementsOf(kind).some((root) => root.id === id)) throw new Error(EXISTS_MESSAGE[kind])
  const element = moddle().create(ROOT_TYPE[kind], { id, name })
  const root = definitions()
  element.$parent = root
  // through the command stack, so the new document is emitted and the step can be undone
  updateModdleProperties(root, { rootElements: [...(root.rootElements as ModdleElement[]), element] })
  return element
}

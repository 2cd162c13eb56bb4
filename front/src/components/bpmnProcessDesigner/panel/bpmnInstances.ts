// The shared element context of the properties panel: the modeller's services and the element
// being edited. One per page: the panel builds it and clears it when the page closes.
import { shallowRef } from 'vue'

import { buildExtensionElements, extensionValues, mergeExtensionValues } from '../rules/extensionList'
import type { DiagramElement, Moddle, ModdleElement } from '../types'

/* eslint-disable @typescript-eslint/no-explicit-any -- the diagram services are untyped */
export interface BpmnInstances {
  modeler: any
  modeling: any
  moddle: Moddle
  eventBus: any
  bpmnFactory: any
  elementFactory: any
  elementRegistry: any
  replace: any
  selection: any
  bpmnElement?: DiagramElement
}
/* eslint-enable @typescript-eslint/no-explicit-any */

export const bpmnInstances = shallowRef<BpmnInstances>()

const SERVICES = ['modeling', 'moddle', 'eventBus', 'bpmnFactory', 'elementFactory', 'elementRegistry', 'replace', 'selection'] as const

/** The context of a modeller, or undefined while one of its services is missing. */
export function buildBpmnInstances(modeler: { get: (name: string, strict?: boolean) => unknown }): BpmnInstances | undefined {
  const services = Object.fromEntries(SERVICES.map((name) => [name, modeler.get(name, false)]))
  if (SERVICES.some((name) => !services[name])) return undefined
  return { modeler, ...services } as BpmnInstances
}

function context(): BpmnInstances {
  const value = bpmnInstances.value
  if (!value?.bpmnElement) throw new Error('no element is being edited')
  return value
}

export function currentElement(): DiagramElement {
  return context().bpmnElement as DiagramElement
}

export function currentBusinessObject(): ModdleElement {
  return currentElement().businessObject
}

export function moddle(): Moddle {
  return context().moddle
}

/** Writes properties of the edited element (or the given one) through the command stack. */
export function updateProperties(attrs: Record<string, unknown>, element: DiagramElement = currentElement()): void {
  context().modeling.updateProperties(element, attrs)
}

/** Writes properties of an object inside the element (a loop, an event definition, …). */
export function updateModdleProperties(target: ModdleElement, attrs: Record<string, unknown>): void {
  context().modeling.updateModdleProperties(currentElement(), target, attrs)
}

/** Replaces the panel's own extension entries, keeping every other entry in its place. */
export function writeExtensions(ownTypes: readonly string[], own: ModdleElement[], element: DiagramElement = currentElement()): void {
  const values = mergeExtensionValues(extensionValues(element.businessObject), ownTypes, own)
  updateProperties({ extensionElements: buildExtensionElements(moddle(), values) }, element)
}

/** The root `definitions` of the document. */
export function definitions(): ModdleElement {
  let object: ModdleElement | undefined = currentBusinessObject()
  while (object?.$parent) object = object.$parent
  return object as ModdleElement
}

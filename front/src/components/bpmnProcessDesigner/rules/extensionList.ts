// Reading and rewriting an element's extension list: a panel replaces only its own entries.
import type { Moddle, ModdleElement } from '../types'

export function extensionValues(businessObject: ModdleElement | undefined): ModdleElement[] {
  return (businessObject?.extensionElements?.values as ModdleElement[] | undefined) ?? []
}

export function findExtension(businessObject: ModdleElement | undefined, type: string): ModdleElement | undefined {
  return extensionValues(businessObject).find((value) => value.$type === type)
}

export function findExtensions(businessObject: ModdleElement | undefined, type: string): ModdleElement[] {
  return extensionValues(businessObject).filter((value) => value.$type === type)
}

/** The body text of a single-valued setting element, or undefined when the element is absent. */
export function extensionBody(businessObject: ModdleElement | undefined, type: string): string | undefined {
  const element = findExtension(businessObject, type)
  return element === undefined ? undefined : String(element.value ?? '')
}

/**
 * Every entry that is not one of the panel's own types keeps its place; the panel's entries
 * follow them in the order given.
 */
export function mergeExtensionValues(
  current: readonly ModdleElement[],
  ownTypes: readonly string[],
  own: readonly ModdleElement[],
): ModdleElement[] {
  return [...current.filter((value) => !ownTypes.includes(value.$type)), ...own]
}

export function buildExtensionElements(moddle: Moddle, values: ModdleElement[]): ModdleElement {
  return moddle.create('bpmn:ExtensionElements', { values })
}

/** A single-valued setting element holding `value` as its body. */
export function bodyElement(moddle: Moddle, type: string, value: string | number | boolean): ModdleElement {
  return moddle.create(type, { value: String(value) })
}

// Rules of the start page and of business forms that start a process themselves: which definitions
// and categories are listed, which category the scroll position makes active, which path nodes wait
// for the starter's choice, and which stored values still belong to the form.
import { CandidateStrategy } from '@/components/SimpleProcessDesignerV2'

import type { ActivityNode } from '../detail/timelineRules'

export interface StartableDefinition {
  id: string | number
  name: string
  category?: string | null
}

export interface StartCategory {
  code: string
  name: string
}

export interface CategorySection<D extends StartableDefinition> {
  category: StartCategory
  definitions: D[]
}

/** The definitions whose name holds the trimmed text, in any letter case; all of them for an empty text. */
export function filterDefinitions<D extends StartableDefinition>(definitions: readonly D[], text: string): D[] {
  const wanted = text.trim().toLowerCase()
  if (!wanted) return [...definitions]
  return definitions.filter((definition) => definition.name.toLowerCase().includes(wanted))
}

/** One section per category that has a shown definition, in the categories' order. */
export function categorySections<D extends StartableDefinition>(categories: readonly StartCategory[], definitions: readonly D[]): CategorySection<D>[] {
  return categories
    .map((category) => ({ category, definitions: definitions.filter((definition) => definition.category === category.code) }))
    .filter((section) => section.definitions.length > 0)
}

/** How far above a section's top the scroll position already makes it the active one. */
export const SECTION_ACTIVATION_OFFSET = 50

/** The last section whose top, less the offset, is at or above the scroll position (the first when none is). */
export function activeSectionIndex(sectionTops: readonly number[], scrollTop: number): number {
  let active = 0
  sectionTops.forEach((top, index) => {
    if (top - SECTION_ACTIVATION_OFFSET <= scrollTop) active = index
  })
  return active
}

/** The path's nodes whose approvers the starter chooses. */
export function startUserSelectNodes(nodes: readonly ActivityNode[]): ActivityNode[] {
  return nodes.filter((node) => node.candidateStrategy === CandidateStrategy.START_USER_SELECT)
}

/** The starter's choices for the nodes of the current path, from every choice made by node id. */
export function choicesForPath(nodes: readonly ActivityNode[], chosen: Readonly<Record<string, number[]>>): Record<string, number[]> {
  const choices: Record<string, number[]> = {}
  for (const node of nodes) choices[node.id] = [...(chosen[node.id] ?? [])]
  return choices
}

/** The first node of the list with nobody chosen, if any. */
export function firstUnchosenNode(nodes: readonly ActivityNode[], choices: Readonly<Record<string, number[]>>): ActivityNode | undefined {
  return nodes.find((node) => (choices[node.id] ?? []).length === 0)
}

/** The values that name a field of the form; stored values of fields since removed are dropped. */
export function valuesOfFields(values: Readonly<Record<string, unknown>> | null | undefined, fields: readonly string[]): Record<string, unknown> {
  const kept: Record<string, unknown> = {}
  for (const [key, value] of Object.entries(values ?? {})) {
    if (fields.includes(key)) kept[key] = value
  }
  return kept
}

const DAY_MS = 86_400_000

/** A leave's length in whole days: the time between its ends, rounded down. */
export function leaveDays(startTime: number | null | undefined, endTime: number | null | undefined): number {
  if (startTime === null || startTime === undefined || endTime === null || endTime === undefined) return 0
  return Math.floor(Math.abs(endTime - startTime) / DAY_MS)
}

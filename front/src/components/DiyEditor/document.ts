// The page document the storefront client reads: reading it into the designer's components and
// writing them back.
//
// Stored form: { page, navigationBar, tabBar?, components: [{ id, property }] }. `tabBar` belongs to
// a template's basic settings only; pages never carry it. A missing or empty part reads as its
// default record. An entry whose `id` this designer does not know is kept in place and written back
// exactly as stored, so that a document from a newer storefront loses nothing.

import {
  catalogueEntry,
  copyComponent,
  copyRecord,
  NavigationBar,
  PageConfig,
  TabBar,
  type DiyComponent,
  type NavigationBarProperty,
  type PageConfigProperty,
  type PlacedComponent,
  type TabBarProperty,
} from './catalogue'

/** A placed component as stored. */
export interface StoredComponent {
  id: string
  property: object
}

/** The document as stored in a template's or page's `property`. */
export interface PageDocument {
  page: PageConfigProperty
  navigationBar: NavigationBarProperty
  tabBar?: TabBarProperty
  components: unknown[]
}

/** What the designer edits. */
export interface DesignerDocument {
  pageConfig: DiyComponent<PageConfigProperty>
  navigationBar: DiyComponent<NavigationBarProperty>
  tabBar: DiyComponent<TabBarProperty>
  components: PlacedComponent[]
}

export type ReadResult = { ok: true; document: DesignerDocument } | { ok: false; error: string }

/** Icon of the placeholder drawn for a widget this designer does not know. */
export const UNKNOWN_COMPONENT_ICON = 'ep:question-filled'

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value)

const isFilled = (value: unknown): value is Record<string, unknown> => isRecord(value) && Object.keys(value).length > 0

/** A `uid` for a new placed component: the time in ms, moved past any uid already placed. */
export function nextUid(placed: readonly PlacedComponent[], now: number = Date.now()): number {
  const highest = placed.reduce((max, component) => Math.max(max, component.uid ?? -Infinity), -Infinity)
  return now > highest ? now : highest + 1
}

/** The frame part of a document: the stored record when there is one, else a copy of the default. */
function framePart<T extends object>(entry: DiyComponent<T>, stored: unknown): DiyComponent<T> {
  return isFilled(stored) ? { ...entry, property: stored as T } : copyComponent(entry)
}

/** A stored entry joined to its catalogue entry, its record used as stored. */
function placedFrom(stored: unknown, uid: number): PlacedComponent {
  const id = isRecord(stored) && typeof stored.id === 'string' ? stored.id : ''
  const entry = id === '' ? undefined : catalogueEntry(id)
  if (entry === undefined || !isRecord(stored)) {
    return {
      id,
      name: id === '' ? '未知组件' : id,
      icon: UNKNOWN_COMPONENT_ICON,
      property: {},
      uid,
      unknown: { stored },
    }
  }
  const property = isRecord(stored.property) ? stored.property : copyRecord(entry.property)
  return { ...entry, property, uid }
}

function parse(value: string | object | null | undefined): { ok: true; data: Record<string, unknown> } | { ok: false; error: string } {
  if (value === null || value === undefined) return { ok: true, data: {} }
  if (typeof value !== 'string') {
    return isRecord(value) ? { ok: true, data: copyRecord(value) } : { ok: false, error: '页面数据无法读取：应为 JSON 对象' }
  }
  if (value.trim() === '') return { ok: true, data: {} }
  let data: unknown
  try {
    data = JSON.parse(value)
  } catch (error) {
    return { ok: false, error: `页面数据无法读取：不是有效的 JSON（${error instanceof Error ? error.message : String(error)}）` }
  }
  return isRecord(data) ? { ok: true, data } : { ok: false, error: '页面数据无法读取：应为 JSON 对象' }
}

/**
 * Reads a document given as JSON text or as an object. An empty text, null or a missing part gives
 * the defaults; text that is not a JSON object is an error (the designer must not open it, or a save
 * would overwrite the stored page with an empty one).
 */
export function readDocument(value: string | object | null | undefined, now: number = Date.now()): ReadResult {
  const parsed = parse(value)
  if (!parsed.ok) return parsed
  const { data } = parsed
  const components: PlacedComponent[] = []
  for (const stored of Array.isArray(data.components) ? data.components : []) {
    components.push(placedFrom(stored, nextUid(components, now)))
  }
  return {
    ok: true,
    document: {
      pageConfig: framePart(PageConfig, data.page),
      navigationBar: framePart(NavigationBar, data.navigationBar),
      tabBar: framePart(TabBar, data.tabBar),
      components,
    },
  }
}

/** A placed component as stored: {id, property} only, or an unknown entry exactly as it came. */
export function storedComponent(component: PlacedComponent): unknown {
  if (component.unknown !== undefined) {
    return component.unknown.stored
  }
  return { id: component.id, property: component.property }
}

/** The document to store; `tabBar` only where the tab bar is shown (a template's basic settings). */
export function writeDocument(document: DesignerDocument, options: { showTabBar: boolean }): PageDocument {
  const written: PageDocument = {
    page: document.pageConfig.property,
    navigationBar: document.navigationBar.property,
    components: document.components.map(storedComponent),
  }
  if (options.showTabBar) written.tabBar = document.tabBar.property
  return copyRecord(written)
}

/** The written document in the form the host gave: JSON text when it gave text, else an object. */
export function documentValue(document: PageDocument, asText: boolean): string | PageDocument {
  return asText ? JSON.stringify(document) : document
}

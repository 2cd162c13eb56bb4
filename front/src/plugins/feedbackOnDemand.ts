// The feedback widgets for code that every window loads before its first paint (the request
// client, the stores, the sign-in page): they show only after something failed or was asked,
// so they are a chunk of their own, fetched on first use instead of delaying the first paint.

import type * as widgets from './elementFeedback'

export type FeedbackWidgets = typeof widgets

let loading: Promise<FeedbackWidgets> | undefined

/** The widgets, loaded once (a failed load is tried again next time). */
export function loadFeedback(): Promise<FeedbackWidgets> {
  loading ??= import('./elementFeedback').catch((error: unknown) => {
    loading = undefined
    throw error
  })
  return loading
}

/**
 * Runs `use` with the widgets once they are loaded and gives its result (a box's answer). Await
 * it where the next visible step must come after the widget, as it did when the widgets were
 * part of the entry.
 */
export async function withFeedback<R>(use: (widgets: FeedbackWidgets) => R): Promise<Awaited<R>> {
  return await use(await loadFeedback())
}

/**
 * Shows a toast or a notification. It resolves once it is shown; widgets that cannot load are
 * logged with the text that could not be shown, so no failure goes unnoticed.
 */
export async function showFeedback(use: (widgets: FeedbackWidgets) => unknown, text: string): Promise<void> {
  try {
    use(await loadFeedback())
  } catch (error) {
    console.error(`[提示] 提示组件未加载，未显示: ${text}`, error)
  }
}

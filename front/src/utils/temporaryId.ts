/** Local-storage key of the temporary id of the current exam attempt. */
export const TEMPORARY_ID_KEY = 'temporaryId'

/** Forgets the current attempt's temporary id (at sign-out). */
export function removeTemporaryId(): void {
  window.localStorage.removeItem(TEMPORARY_ID_KEY)
}

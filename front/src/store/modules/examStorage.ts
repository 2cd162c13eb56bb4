// Reading and writing the exam store's keys. Every window reads these keys back when its store is
// created, so a key that another window (or a crash mid-write) left unreadable must not break it.

/** Thrown when the browser refuses to keep a key (storage full or blocked). */
export class ExamStorageWriteError extends Error {
  constructor(
    readonly key: string,
    readonly size: number,
    cause: unknown,
  ) {
    super(
      `无法把 "${key}" (${size} 个字符) 保存到本地存储，存储空间可能已满: ${
        cause instanceof Error ? cause.message : String(cause)
      }`,
      { cause },
    )
    this.name = 'ExamStorageWriteError'
  }
}

export function readText(key: string): string | null {
  return localStorage.getItem(key)
}

/**
 * The JSON value under `key` when it parses and has the expected shape, else `fallback`; an
 * unreadable value is reported once so the fault is visible, and left in place for inspection.
 */
export function readJson<T>(key: string, accepts: (value: unknown) => value is T, fallback: T): T {
  const text = localStorage.getItem(key)
  if (text === null) return fallback
  let value: unknown
  try {
    value = JSON.parse(text)
  } catch (error) {
    console.warn(`[exam] 本地存储 "${key}" 不是有效的 JSON，使用默认值:`, error)
    return fallback
  }
  if (!accepts(value)) {
    console.warn(`[exam] 本地存储 "${key}" 的内容格式不符，使用默认值`)
    return fallback
  }
  return value
}

/** Writes a key; a refused write throws `ExamStorageWriteError` instead of passing silently. */
export function writeText(key: string, text: string): void {
  try {
    localStorage.setItem(key, text)
  } catch (error) {
    const failure = new ExamStorageWriteError(key, text.length, error)
    console.error(failure.message)
    throw failure
  }
}

export function writeJson(key: string, value: unknown): void {
  writeText(key, JSON.stringify(value))
}

export function removeKeys(keys: readonly string[]): void {
  for (const key of keys) localStorage.removeItem(key)
}

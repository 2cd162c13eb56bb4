// The diagram library's translate service over a table of texts.
export type Translate = (template: string, replacements?: Record<string, string>) => string

/**
 * Looks the text up (missing: the text itself) and fills each {name} with its value, itself
 * translated when the table knows it; a placeholder without a value stays as written.
 */
export function createTranslate(table: Readonly<Record<string, string>>): Translate {
  return (template, replacements = {}) =>
    (table[template] ?? template).replace(/{([^}]+)}/g, (placeholder, name: string) => {
      const value = replacements[name]
      return value === undefined ? placeholder : (table[value] ?? value)
    })
}

/** A diagram-js module providing `translate` from the table. */
export function translateModule(table: Readonly<Record<string, string>>): Record<string, unknown> {
  return { translate: ['value', createTranslate(table)] }
}

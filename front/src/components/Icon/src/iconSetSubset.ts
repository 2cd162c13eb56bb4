// One rule for cutting an icon set down to some of its icons, used both when the front end is
// built (sets that only code names) and when a page asks for icons of a bundled set.

/** The fields of an icon set that the cut looks at; all others are kept as they are. */
export interface IconSetData {
  prefix: string
  icons: Record<string, unknown>
  aliases?: Record<string, { parent: string }>
  not_found?: string[]
  [field: string]: unknown
}

// Aliases may point at aliases; a chain longer than this is a broken set, not a real icon.
const MAX_ALIAS_DEPTH = 16

/**
 * The set reduced to the given icons: an alias brings its parents along, and names the set does
 * not have are listed as not found, so the icon runtime does not look for them elsewhere.
 */
export function subsetOf(data: IconSetData, names: Iterable<string>): IconSetData {
  const icons: Record<string, unknown> = {}
  const aliases: Record<string, { parent: string }> = {}
  const notFound: string[] = []
  const add = (name: string, depth: number): boolean => {
    if (depth > MAX_ALIAS_DEPTH) return false
    if (name in icons || name in aliases) return true
    if (Object.hasOwn(data.icons, name)) {
      icons[name] = data.icons[name]
      return true
    }
    const alias = data.aliases && Object.hasOwn(data.aliases, name) ? data.aliases[name] : undefined
    if (!alias || !add(alias.parent, depth + 1)) return false
    aliases[name] = alias
    return true
  }
  for (const name of names) if (!add(name, 0)) notFound.push(name)
  const subset: IconSetData = { ...data, icons }
  delete subset.aliases
  delete subset.not_found
  if (Object.keys(aliases).length > 0) subset.aliases = aliases
  if (notFound.length > 0) subset.not_found = notFound
  return subset
}

// Text-level rules of the saved document.
import { FLOWABLE_PREFIX } from '../moddle'

/**
 * The server reads the button and field-permission settings from prefixed attributes
 * (`flowable:id`, `flowable:field`, …). The model writer drops a prefix equal to its element's,
 * so the prefix is put back on the attributes of those two elements.
 */
const PREFIXED_ATTRIBUTE_ELEMENTS: Readonly<Record<string, readonly string[]>> = {
  buttonsSetting: ['id', 'displayName', 'enable'],
  fieldsPermission: ['field', 'title', 'permission'],
}

export function prefixConsoleAttributes(xml: string): string {
  let result = xml
  for (const [tag, names] of Object.entries(PREFIXED_ATTRIBUTE_ELEMENTS)) {
    const start = new RegExp(`<${FLOWABLE_PREFIX}:${tag}\\b[^>]*>`, 'g')
    const attribute = new RegExp(`(\\s)(${names.join('|')})=`, 'g')
    // Attribute values are escaped by the writer, so a tag ends at the first ">".
    result = result.replace(start, (tagText) => tagText.replace(attribute, `$1${FLOWABLE_PREFIX}:$2=`))
  }
  return result
}

/** One entry of a description list. */
export interface DetailItemSchema {
  field: string
  label: string
  /** Draw the value as a DictTag of this type. */
  dictType?: string
  /** Format the value as a date (Day.js pattern). */
  dateFormat?: string
  /** Show this field's value instead of `field`'s. */
  mappedField?: string
  span?: number
  /** Any further option of a description item. */
  [option: string]: unknown
}

// Shapes shared by every catalogue entry and the widgets' common records.

/** Where a widget is drawn: in the page's flow (none or "center") or over it ("fixed"). */
export type ComponentPosition = '' | 'center' | 'fixed'

/** A catalogue entry: identifier (also the preview view's name; + "Property" the panel's), name, icon, default record. */
export interface DiyComponent<T extends object = object> {
  id: string
  name: string
  icon: string
  property: T
  position?: ComponentPosition
}

/** A component placed on a page: its entry, its current record and an identity the designer gives it. */
export interface PlacedComponent<T extends object = object> extends DiyComponent<T> {
  /** Set while designing (time of drag-in or copy, in ms); never written to the document. */
  uid?: number
  /**
   * The stored entry whose `id` this designer does not know (a newer storefront's widget): it is drawn
   * as a placeholder and written back exactly as stored.
   */
  unknown?: { stored: unknown }
}

/** The frame every widget with a style record is drawn in. Sides absent mean 0 px. */
export interface ComponentStyle {
  bgType: 'color' | 'img'
  bgColor: string
  bgImg?: string
  marginTop?: number
  marginRight?: number
  marginBottom?: number
  marginLeft?: number
  paddingTop?: number
  paddingRight?: number
  paddingBottom?: number
  paddingLeft?: number
  borderTopLeftRadius?: number
  borderTopRightRadius?: number
  borderBottomRightRadius?: number
  borderBottomLeftRadius?: number
  /** Convenience values: each sets all four sides. */
  margin?: number
  padding?: number
  borderRadius?: number
  /** The video player keeps its height in its style. */
  height?: number
}

/** A corner badge of a menu item. */
export interface MenuBadge {
  show: boolean
  text: string
  textColor: string
  bgColor: string
}

/** A field of a product card: shown or not, in which colour. */
export interface ShownField {
  show: boolean
  color: string
}

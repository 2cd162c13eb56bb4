// Shapes of the diagram library's objects as this designer uses them. The model objects are
// dynamic (their properties come from the descriptors), so they are typed loosely here once.

/** An object of the BPMN model (a business object, an extension element, a formal expression…). */
export interface ModdleElement {
  $type: string
  $attrs?: Record<string, string>
  $parent?: ModdleElement
  $instanceOf?: (type: string) => boolean
  // eslint-disable-next-line @typescript-eslint/no-explicit-any
  [property: string]: any
}

/** The model factory: creates model objects and reads and writes XML. */
export interface Moddle {
  create: (type: string, attrs?: Record<string, unknown>) => ModdleElement
  fromXML: (xml: string, typeName?: string) => Promise<{ rootElement: ModdleElement; warnings: { message: string }[] }>
  toXML: (element: ModdleElement, options?: { format?: boolean }) => Promise<{ xml: string }>
}

/** A diagram element (shape or connection) of the canvas. */
export interface DiagramElement {
  id: string
  type: string
  businessObject: ModdleElement
  parent?: DiagramElement
  host?: DiagramElement
  attachers?: DiagramElement[]
  source?: DiagramElement
  target?: DiagramElement
  incoming?: DiagramElement[]
  outgoing?: DiagramElement[]
  children?: DiagramElement[]
  labelTarget?: DiagramElement
  waypoints?: unknown[]
  x?: number
  y?: number
  width?: number
  height?: number
}

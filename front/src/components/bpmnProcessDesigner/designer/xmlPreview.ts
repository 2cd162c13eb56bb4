// The document as a JSON tree for the "预览JSON" view.
export interface XmlJsonNode {
  name: string
  attributes?: Record<string, string>
  text?: string
  children?: XmlJsonNode[]
}

function toJsonNode(element: Element): XmlJsonNode {
  const node: XmlJsonNode = { name: element.tagName }
  if (element.attributes.length > 0) {
    node.attributes = Object.fromEntries(Array.from(element.attributes, (attribute) => [attribute.name, attribute.value]))
  }
  const text = Array.from(element.childNodes)
    .filter((child) => child.nodeType === Node.TEXT_NODE || child.nodeType === Node.CDATA_SECTION_NODE)
    .map((child) => child.textContent ?? '')
    .join('')
    .trim()
  if (text !== '') node.text = text
  if (element.children.length > 0) node.children = Array.from(element.children, toJsonNode)
  return node
}

export function xmlToJsonText(xml: string): string {
  const document = new DOMParser().parseFromString(xml, 'application/xml')
  return JSON.stringify(toJsonNode(document.documentElement), null, 2)
}

// Test support: a document as a comparable tree (names as written, attributes sorted, text trimmed).
export interface XmlNode {
  name: string
  attributes: [string, string][]
  text: string
  children: XmlNode[]
}

function toNode(element: Element): XmlNode {
  const attributes = Array.from(element.attributes, (attribute): [string, string] => [attribute.name, attribute.value])
  attributes.sort(([a], [b]) => a.localeCompare(b))
  const text = Array.from(element.childNodes)
    .filter((node) => node.nodeType === 3 || node.nodeType === 4)
    .map((node) => node.textContent ?? '')
    .join('')
    .trim()
  return { name: element.tagName, attributes, text, children: Array.from(element.children, toNode) }
}

export function parseXmlTree(xml: string): XmlNode {
  const document = new DOMParser().parseFromString(xml, 'application/xml')
  const error = document.getElementsByTagName('parsererror')[0]
  if (error) throw new Error(`not well-formed: ${error.textContent}`)
  return toNode(document.documentElement)
}

/** Every element below `root` with the given tag name, depth first. */
export function findNodes(root: XmlNode, name: string): XmlNode[] {
  const found: XmlNode[] = []
  const walk = (node: XmlNode): void => {
    if (node.name === name) found.push(node)
    node.children.forEach(walk)
  }
  walk(root)
  return found
}

/** The first element below `root` with the given tag name; fails when there is none. */
export function firstNode(root: XmlNode, name: string): XmlNode {
  const [node] = findNodes(root, name)
  if (!node) throw new Error(`no <${name}>`)
  return node
}

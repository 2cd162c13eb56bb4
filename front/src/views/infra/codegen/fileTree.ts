// The preview's file tree: folders as nodes, Java packages folded into one node, each file a leaf
// whose id is the file's own path (the tab it opens is named by that path).

export interface FileNode {
  id: string
  label: string
  parentId: string
  children?: FileNode[]
}

/** Folders after which a Java package ends (the layers of the generated code). */
const PACKAGE_ENDS = new Set(['controller', 'convert', 'dal', 'enums', 'service', 'vo', 'mysql', 'dataobject'])

/** A path segment shown as one node, with how many of the path's own segments it stands for. */
interface Segment {
  label: string
  span: number
}

/**
 * The segments of a path as the tree shows them: below "java", the package's folders up to the
 * first layer folder become one "a.b.c" segment. The file name itself never joins a package.
 */
export function displaySegments(filePath: string): Segment[] {
  const parts = filePath.split('/')
  const single = parts.map((label) => ({ label, span: 1 }))
  const last = parts[parts.length - 1] ?? ''
  const javaAt = parts.indexOf('java')
  if (!last.includes('.java') || javaAt < 0) return single
  const packageStart = javaAt + 1
  let packageEnd = packageStart
  while (packageEnd < parts.length - 1 && !PACKAGE_ENDS.has(parts[packageEnd] as string)) packageEnd += 1
  if (packageEnd - packageStart < 2) return single
  return [
    ...single.slice(0, packageStart),
    { label: parts.slice(packageStart, packageEnd).join('.'), span: packageEnd - packageStart },
    ...single.slice(packageEnd),
  ]
}

/**
 * The flat node list of the files, first occurrence first: a node's id is the path of the folders
 * (or file) it stands for, so every leaf's id is its file's path.
 */
export function fileNodes(filePaths: readonly string[]): FileNode[] {
  const nodes: FileNode[] = []
  const seen = new Set<string>()
  for (const filePath of filePaths) {
    const parts = filePath.split('/')
    let consumed = 0
    let parentId = '/'
    for (const segment of displaySegments(filePath)) {
      consumed += segment.span
      const id = parts.slice(0, consumed).join('/')
      if (!seen.has(id)) {
        seen.add(id)
        nodes.push({ id, label: segment.label, parentId })
      }
      parentId = id
    }
  }
  return nodes
}

/** The nodes as a tree: roots are the nodes whose parent is "/". */
export function buildFileTree(filePaths: readonly string[]): FileNode[] {
  const nodes = fileNodes(filePaths).map((node) => ({ ...node }))
  const byId = new Map(nodes.map((node) => [node.id, node]))
  const roots: FileNode[] = []
  for (const node of nodes) {
    const parent = byId.get(node.parentId)
    if (parent && node.parentId !== '/') (parent.children ??= []).push(node)
    else roots.push(node)
  }
  return roots
}

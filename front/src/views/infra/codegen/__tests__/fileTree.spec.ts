import { describe, expect, it } from 'vitest'

import { buildFileTree, fileNodes } from '../fileTree'

const CONTROLLER = 'src/main/java/cn/demo/module/system/controller/admin/UserController.java'

describe('the preview file tree', () => {
  it.each([
    [CONTROLLER, ['src', 'main', 'java', 'cn.demo.module.system', 'controller', 'admin', 'UserController.java']],
    // No layer folder: the package ends before the file name, which stays a leaf of its own.
    ['src/main/java/cn/demo/framework/Util.java', ['src', 'main', 'java', 'cn.demo.framework', 'Util.java']],
    // A one-folder package is that folder.
    ['src/main/java/demo/service/A.java', ['src', 'main', 'java', 'demo', 'service', 'A.java']],
    // A folder with a dot in its name stays one folder.
    ['ui/src/views/demo.v2/index.vue', ['ui', 'src', 'views', 'demo.v2', 'index.vue']],
    ['sql/sql.sql', ['sql', 'sql.sql']],
  ])('%s shows the segments %j, and its leaf is named by the file path', (path, labels) => {
    const nodes = fileNodes([path])
    expect(nodes.map((node) => node.label)).toEqual(labels)
    expect(nodes.at(-1)?.id).toBe(path)
    expect(nodes[0]?.parentId).toBe('/')
    nodes.slice(1).forEach((node, index) => expect(node.parentId).toBe(nodes[index]?.id))
  })

  it('shares the folders of several files and keeps the files in their order', () => {
    const paths = [CONTROLLER, 'src/main/java/cn/demo/module/system/service/UserService.java', 'src/main/resources/mapper/UserMapper.xml']
    const [root] = buildFileTree(paths)
    expect(root?.label).toBe('src')
    const main = root?.children?.[0]
    expect(main?.children?.map((node) => node.label)).toEqual(['java', 'resources'])
    const pkg = main?.children?.[0]?.children?.[0]
    expect(pkg?.label).toBe('cn.demo.module.system')
    expect(pkg?.children?.map((node) => node.label)).toEqual(['controller', 'service'])
    const leaves: string[] = []
    const walk = (nodes: ReturnType<typeof buildFileTree>) =>
      nodes.forEach((node) => (node.children ? walk(node.children) : leaves.push(node.id)))
    walk(buildFileTree(paths))
    expect(leaves).toEqual(paths)
  })
})

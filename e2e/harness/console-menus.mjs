// The console's pages as its menu tree gives them: what the sign-in's permission info lists for an
// account, flattened to full route paths in menu order.

const EXTERNAL = /^(https?:\/\/|www\.)/i;

/** "/a" + "b" → "/a/b"; a path that starts with "/" stands alone. */
function childPath(parent, path) {
  if (path.startsWith('/')) return path;
  return `${parent.replace(/\/$/, '')}/${path}`;
}

/** The visible pages of a menu tree with their full route paths, in menu order. */
export function menuPages(nodes, parent = '') {
  return nodes.flatMap((node) => {
    if (EXTERNAL.test(node.path) || node.visible === false) return [];
    const path = childPath(parent, node.path.split('?')[0]);
    if (node.children?.length) return menuPages(node.children, path);
    return node.component ? [{ name: node.name, path }] : [];
  });
}

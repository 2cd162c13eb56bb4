// A small reader of the BPMN documents the designer stores: elements with their attributes
// (by local name, the prefix dropped), children and text. Enough to walk a process; it checks
// that tags nest and fails with a message otherwise.

export interface XmlElement {
  /** Local name: "userTask" for <bpmn2:userTask>. */
  name: string;
  /** Attributes by local name. */
  attrs: Record<string, string>;
  children: XmlElement[];
  text: string;
}

const ENTITIES: Record<string, string> = { lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" };

function decode(text: string): string {
  return text.replace(/&(#x[0-9a-fA-F]+|#\d+|[a-z]+);/g, (whole, ref: string) => {
    if (ref.startsWith('#x')) return String.fromCodePoint(parseInt(ref.slice(2), 16));
    if (ref.startsWith('#')) return String.fromCodePoint(Number(ref.slice(1)));
    return ENTITIES[ref] ?? whole;
  });
}

const localName = (qualified: string) => qualified.slice(qualified.indexOf(':') + 1);

function parseAttrs(text: string): Record<string, string> {
  const attrs: Record<string, string> = {};
  for (const m of text.matchAll(/([\w.:-]+)\s*=\s*("([^"]*)"|'([^']*)')/g)) {
    attrs[localName(m[1]!)] = decode(m[3] ?? m[4] ?? '');
  }
  return attrs;
}

/** The document's root element; throws an Error with a readable message when the text is not well nested. */
export function parseXml(source: string): XmlElement {
  const root: XmlElement = { name: '#document', attrs: {}, children: [], text: '' };
  const stack: XmlElement[] = [root];
  const token = /<!--[\s\S]*?-->|<!\[CDATA\[([\s\S]*?)\]\]>|<\?[\s\S]*?\?>|<!DOCTYPE[^>]*>|<\/([\w.:-]+)\s*>|<([\w.:-]+)((?:\s+[\w.:-]+\s*=\s*(?:"[^"]*"|'[^']*'))*)\s*(\/?)>|([^<]+)|(<)/g;
  for (const m of source.matchAll(token)) {
    const top = stack[stack.length - 1]!;
    if (m[1] !== undefined) top.text += m[1];
    else if (m[2] !== undefined) {
      if (localName(m[2]) !== top.name || stack.length === 1) throw new Error(`XML 标签不匹配：</${m[2]}>`);
      stack.pop();
    } else if (m[3] !== undefined) {
      const element: XmlElement = { name: localName(m[3]), attrs: parseAttrs(m[4] ?? ''), children: [], text: '' };
      top.children.push(element);
      if (m[5] !== '/') stack.push(element);
    } else if (m[6] !== undefined) top.text += decode(m[6]);
    else if (m[7] !== undefined) throw new Error('XML 格式错误：无法解析的 "<"');
  }
  if (stack.length !== 1) throw new Error(`XML 标签未闭合：<${stack[stack.length - 1]!.name}>`);
  const element = root.children[0];
  if (!element) throw new Error('XML 为空');
  return element;
}

export function childrenNamed(element: XmlElement, name: string): XmlElement[] {
  return element.children.filter((c) => c.name === name);
}

export function firstNamed(element: XmlElement, name: string): XmlElement | undefined {
  return element.children.find((c) => c.name === name);
}

/**
 * The client places some agent parameters into the address as they are (Windows paths, a URL),
 * so a value may itself hold "&", "=" or "?". The query is therefore cut only where "&" is
 * followed by one of the endpoint's own parameter names and "=". Values are percent-decoded
 * (a "+" stays a "+": nothing was form-encoded); a malformed escape is kept as written.
 */
export function parseRawQuery(rawQuery: string, names: readonly string[]): Map<string, string[]> {
  const result = new Map<string, string[]>();
  if (rawQuery === '') return result;
  const starts: Array<{ name: string; at: number; valueAt: number }> = [];
  for (const name of names) {
    const marker = `${name}=`;
    let from = 0;
    for (;;) {
      const at = rawQuery.indexOf(marker, from);
      if (at < 0) break;
      if (at === 0 || rawQuery[at - 1] === '&') starts.push({ name, at, valueAt: at + marker.length });
      from = at + 1;
    }
  }
  starts.sort((a, b) => a.at - b.at);
  starts.forEach((start, i) => {
    const end = i + 1 < starts.length ? starts[i + 1]!.at - 1 : rawQuery.length;
    const value = decode(rawQuery.slice(start.valueAt, Math.max(start.valueAt, end)));
    result.set(start.name, [...(result.get(start.name) ?? []), value]);
  });
  return result;
}

function decode(text: string): string {
  try {
    return decodeURIComponent(text);
  } catch {
    return text;
  }
}

export function first(query: Map<string, string[]>, name: string): string | undefined {
  return query.get(name)?.[0];
}

// Reading a node tree from JSON text without rounding ids: an integer literal beyond the safe
// integers is read as its digits (text), so that writing the tree again keeps it exact.

const NUMBER = /^-?\d+(\.\d+)?([eE][+-]?\d+)?/

function quoteUnsafeIntegers(text: string): string {
  let out = ''
  let index = 0
  while (index < text.length) {
    const char = text.charAt(index)
    if (char === '"') {
      let end = index + 1
      while (end < text.length && text[end] !== '"') end += text[end] === '\\' ? 2 : 1
      out += text.slice(index, end + 1)
      index = end + 1
      continue
    }
    const number = char === '-' || (char >= '0' && char <= '9') ? NUMBER.exec(text.slice(index, index + 400)) : null
    if (number) {
      const literal = number[0]
      const integer = number[1] === undefined && number[2] === undefined
      out += integer && !Number.isSafeInteger(Number(literal)) ? `"${literal}"` : literal
      index += literal.length
      continue
    }
    out += char
    index += 1
  }
  return out
}

/** JSON.parse that keeps integers beyond ±(2^53−1) exact as text; throws on invalid JSON. */
export function parseTreeJson(text: string): unknown {
  JSON.parse(text) // reject invalid JSON with the parser's own message before rewriting it
  return JSON.parse(quoteUnsafeIntegers(text))
}

// The exam icons live as symbols of one hidden SVG in the document, so pages draw them with
// <use href="#icon-…">. The sprite is added once per window, on first use.

import spriteMarkup from './examSprite.svg?raw'

export const SPRITE_ELEMENT_ID = 'kestrova-icon-sprite'

export function ensureSpriteMounted(doc: Document = document): void {
  if (doc.getElementById(SPRITE_ELEMENT_ID)) return
  const holder = doc.createElement('div')
  holder.id = SPRITE_ELEMENT_ID
  holder.setAttribute('aria-hidden', 'true')
  // Not display:none: some engines then fail to draw the symbols that <use> points at.
  holder.style.cssText = 'position:absolute;width:0;height:0;overflow:hidden'
  // The markup is this repository's own file, not outside input.
  holder.innerHTML = spriteMarkup
  doc.body.prepend(holder)
}

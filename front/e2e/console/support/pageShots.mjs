// Screenshots of console pages for people to look at; they land in test-results/console.

import { mkdir } from 'node:fs/promises'
import { fileURLToPath } from 'node:url'

const SHOTS = fileURLToPath(new URL('../../../test-results/console/', import.meta.url))

/**
 * Saves a screenshot of `page` as `<name>.png`, tall enough for the whole page: console pages
 * scroll inside the layout's page area, which a full-page shot of the window would cut off.
 */
export async function shoot(page, name) {
  await mkdir(SHOTS, { recursive: true })
  const viewport = page.viewportSize()
  const overflow = await page.evaluate(() => {
    const area = document.querySelector('.v-app-view')
    return area ? Math.max(0, area.scrollHeight - area.clientHeight) : 0
  })
  if (viewport && overflow > 0) await page.setViewportSize({ width: viewport.width, height: viewport.height + overflow })
  const path = `${SHOTS}${name}.png`
  await page.screenshot({ path, fullPage: true })
  if (viewport && overflow > 0) await page.setViewportSize(viewport)
  return path
}

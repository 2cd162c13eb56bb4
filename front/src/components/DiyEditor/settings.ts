// Deployment settings of the storefront page designer: where the storefront client runs and which
// pictures new widgets start with. A build sets them with the VITE_MALL_* variables (diyEnv.d.ts).

function setting(value: unknown, fallback: string): string {
  return typeof value === 'string' && value.trim() !== '' ? value.trim().replace(/\/+$/, '') : fallback
}

const env = import.meta.env

/** The storefront client's address; a template is previewed at this address. */
export const STOREFRONT_BASE_URL = setting(env.VITE_MALL_STOREFRONT_URL, 'http://localhost:3000')

/** The storefront address that shows a template: base + "/#/pages/index/index?templateId=" + id. */
export function templatePreviewUrl(templateId: number | string, base: string = STOREFRONT_BASE_URL): string {
  return `${base}/#/pages/index/index?templateId=${templateId}`
}

const pictureBase = setting(env.VITE_MALL_DIY_PICTURE_BASE, '')

/** An SVG drawing as a data address: it travels inside the document and needs no server. */
function drawing(width: number, height: number, body: string): string {
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">${body}</svg>`
  return `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`
}

function picture(file: string, fallback: string): string {
  return pictureBase === '' ? fallback : `${pictureBase}/${file}`
}

function tabIcon(shape: string, color: string): string {
  return drawing(44, 44, `<g fill="none" stroke="${color}" stroke-width="3" stroke-linejoin="round">${shape}</g>`)
}

const TAB_SHAPES = {
  home: '<path d="M8 20 22 8l14 12v16H8z"/><path d="M18 36V26h8v10"/>',
  category: '<rect x="8" y="8" width="11" height="11"/><rect x="25" y="8" width="11" height="11"/><rect x="8" y="25" width="11" height="11"/><rect x="25" y="25" width="11" height="11"/>',
  cart: '<path d="M6 9h6l4 18h18l4-13H14"/><circle cx="18" cy="34" r="2.5"/><circle cx="31" cy="34" r="2.5"/>',
  user: '<circle cx="22" cy="15" r="7"/><path d="M8 37c2-8 8-12 14-12s12 4 14 12"/>',
} as const

export type TabIconName = keyof typeof TAB_SHAPES

/** Inactive and active icons of the default tab-bar items (grey and red, as the default theme). */
export function defaultTabIcons(name: TabIconName): { iconUrl: string; activeIconUrl: string } {
  return {
    iconUrl: picture(`tabbar/${name}.png`, tabIcon(TAB_SHAPES[name], '#282828')),
    activeIconUrl: picture(`tabbar/${name}-active.png`, tabIcon(TAB_SHAPES[name], '#fc4141')),
  }
}

/** The notice bar's default icon. */
export const DEFAULT_NOTICE_ICON_URL = picture(
  'notice.png',
  drawing(24, 24, '<path d="M4 9h4l7-5v16l-7-5H4z" fill="#ff6000"/><path d="M18 8c2 2 2 6 0 8" stroke="#ff6000" stroke-width="2" fill="none"/>'),
)

function carouselDrawing(label: string, color: string): string {
  return drawing(750, 360, `<rect width="750" height="360" fill="${color}"/><text x="375" y="205" font-size="96" text-anchor="middle" fill="#fff" font-family="sans-serif">${label}</text>`)
}

/** The carousel's two default pictures. */
export const DEFAULT_CAROUSEL_PICTURES: readonly [string, string] = [
  picture('carousel-1.png', carouselDrawing('1', '#ff6000')),
  picture('carousel-2.png', carouselDrawing('2', '#1f73c3')),
]

// Pictures and colours offered by the background page (the lock screen shows the same pictures).

export const BACKGROUND_PICTURES: readonly string[] = [
  '/images/beach-cave.jpg',
  '/images/bridge.jpg',
  '/images/underwater.jpg',
  '/images/mountain-lake.jpg',
  '/images/mountain-road.jpg',
]

export const INITIAL_BACKGROUND_COLOR = '#D13438'

export const BACKGROUND_COLORS: readonly string[] = [
  '#FF8C00', '#FFD700', '#FFA500', '#DC143C', '#FF6347', '#FF4500', '#FF1493', '#FF69B4',
  '#DA70D6', '#BA55D3', '#9370DB', '#8A2BE2', '#9400D3', '#4B0082', '#0000FF', '#0080FF',
  '#1E90FF', '#00BFFF', '#87CEEB', '#87CEFA', '#00CED1', '#40E0D0', '#00FFFF', '#00FF7F',
  '#00FA9A', '#00FF00', '#9AFF9A', '#90EE90', '#ADFF2F', '#7FFF00', '#32CD32', '#228B22',
  '#008000', '#556B2F', '#8FBC8F', '#696969', '#708090', '#2F4F4F', '#000000',
]

export type ImageFit = 'fill' | 'fit' | 'stretch' | 'tile' | 'center' | 'span'

/** How the preview's screen shows the picture for each fit; only tiling repeats it. */
export function pictureStyle(picture: string, fit: ImageFit): Record<string, string> {
  const size: Record<ImageFit, string> = {
    fill: 'cover',
    fit: 'contain',
    stretch: '100% 100%',
    tile: 'auto',
    center: 'contain',
    span: 'contain',
  }
  return {
    backgroundImage: `url("${picture}")`,
    backgroundSize: size[fit],
    backgroundRepeat: fit === 'tile' ? 'repeat' : 'no-repeat',
    backgroundPosition: fit === 'tile' ? 'left top' : 'center',
  }
}

// Addresses of the QQ Maps marker page and static map for a location message. The key and both
// addresses are build settings: no key ships with the console.

export interface MapSettings {
  key: string
  markerUrl: string
  staticUrl: string
}

export function mapSettings(env: Partial<ImportMetaEnv> = import.meta.env): MapSettings {
  return {
    key: (env.VITE_QQ_MAP_KEY ?? '').trim(),
    markerUrl: (env.VITE_QQ_MAP_MARKER_URL ?? '').trim() || 'https://apis.map.qq.com/uri/v1/marker',
    staticUrl: (env.VITE_QQ_MAP_STATIC_URL ?? '').trim() || 'https://apis.map.qq.com/ws/staticmap/v2/',
  }
}

export interface MapPoint {
  locationX: number
  locationY: number
  label: string
}

/** The marker page: pointx is the longitude (`locationY`), pointy the latitude (`locationX`). */
export function markerAddress({ locationX, locationY, label }: MapPoint, settings: MapSettings = mapSettings()): string {
  const query = new URLSearchParams({
    type: 'marker', isopeninfowin: '1', markertype: '1', pointx: String(locationY), pointy: String(locationX), name: label,
  })
  return `${settings.markerUrl}?${query.toString()}`
}

/** The static map picture, 250 × 180, a blue marker A at the point. */
export function staticMapAddress({ locationX, locationY }: MapPoint, key: string, settings: MapSettings = mapSettings()): string {
  const query = new URLSearchParams({ zoom: '10', markers: `color:blue|label:A|${locationX},${locationY}`, key, size: '250*180' })
  return `${settings.staticUrl}?${query.toString()}`
}

// The map service's location picker, framed by the store form: its address, and the one kind of
// window message that may set the store's coordinates.

/** Tencent's location-picker page, used when the build names no other. */
export const DEFAULT_MAP_PICKER_URL = 'https://apis.map.qq.com/tools/locpicker'

/** The picker page for the map service key (type 1: the picker answers the chosen point at once). */
export function locationPickerAddress(key: string, setting: string | undefined = import.meta.env.VITE_MAP_PICKER_URL): string {
  const base = (setting ?? '').trim() || DEFAULT_MAP_PICKER_URL
  const address = new URL(base, window.location.href)
  address.searchParams.set('type', '1')
  address.searchParams.set('key', key)
  address.searchParams.set('referer', 'kestrova')
  return address.toString()
}

export interface PickedLocation {
  latitude: number
  longitude: number
}

/** What of a message event the check reads. */
export interface PickerMessage {
  source: unknown
  origin: string
  data: unknown
}

/**
 * The point a message reports, or undefined when the message is not the picker's answer: it must
 * come from the frame's own window, from the picker page's origin, and carry module
 * "locationPicker" with numeric `latlng.lat` and `latlng.lng`.
 */
export function pickedLocation(event: PickerMessage, frame: unknown, pickerAddress: string): PickedLocation | undefined {
  if (!frame || event.source !== frame) return undefined
  if (event.origin !== new URL(pickerAddress).origin) return undefined
  const data = event.data as { module?: unknown; latlng?: { lat?: unknown; lng?: unknown } } | null
  if (!data || typeof data !== 'object' || data.module !== 'locationPicker') return undefined
  const lat = Number(data.latlng?.lat)
  const lng = Number(data.latlng?.lng)
  if (!Number.isFinite(lat) || !Number.isFinite(lng) || data.latlng?.lat === null || data.latlng?.lng === null) return undefined
  return { latitude: lat, longitude: lng }
}

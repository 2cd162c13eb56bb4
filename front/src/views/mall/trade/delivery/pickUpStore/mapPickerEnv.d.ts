// Build setting of the store form's location picker (set it in front/.env.local or the
// environment of the build).

interface ImportMetaEnv {
  /** Address of the map service's location-picker page; default Tencent's. */
  readonly VITE_MAP_PICKER_URL?: string
}

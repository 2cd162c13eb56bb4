// Build settings of the official-account pages (set them in front/.env.local or the environment of
// the build).

interface ImportMetaEnv {
  /** Key of the QQ Maps service for the location widget's static map; none ships with the build. */
  readonly VITE_QQ_MAP_KEY?: string
  /** Address of the QQ Maps marker page; default https://apis.map.qq.com/uri/v1/marker. */
  readonly VITE_QQ_MAP_MARKER_URL?: string
  /** Address of the QQ Maps static-map service; default https://apis.map.qq.com/ws/staticmap/v2/. */
  readonly VITE_QQ_MAP_STATIC_URL?: string
}

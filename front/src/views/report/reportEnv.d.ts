// Build settings of the report designer pages (set them in front/.env.local or the environment of
// the build).

interface ImportMetaEnv {
  /** Address of the screen designer shown by the screen-designer page; empty shows a hint instead. */
  readonly VITE_GOVIEW_URL?: string
  /** Server address under which the report designer's /jmreport/list is reached; default the exam server. */
  readonly VITE_JMREPORT_BASE_URL?: string
}

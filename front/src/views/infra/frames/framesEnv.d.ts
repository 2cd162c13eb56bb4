// Build settings of the monitoring frames (set them in front/.env.local or the environment of the build).

interface ImportMetaEnv {
  /** The tracing console's address, framed while "url.skywalking" has no value; empty shows a hint. */
  readonly VITE_SKYWALKING_URL?: string
}

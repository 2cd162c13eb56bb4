// Modules that the build's icon-set step serves (front/scripts/offlineIconSets.ts).
declare module 'virtual:offline-icon-sets' {
  import type { IconSetData } from './iconSetSubset'

  /** One loader per bundled icon set, keyed by the set's prefix. */
  export const iconSetLoaders: Readonly<Record<string, () => Promise<IconSetData>>>
}

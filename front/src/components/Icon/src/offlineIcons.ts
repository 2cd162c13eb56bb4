// Where the icon runtime gets its data: the bundled sets from the front end itself (each set
// loaded on first use), every other set from the icon service of the installation settings.
import type { IconifyJSON } from '@iconify/vue'
import { _api, addAPIProvider, setCustomIconsLoader } from '@iconify/vue'
import { iconSetLoaders } from 'virtual:offline-icon-sets'

import { isHostAvailable } from '@/host/core'
import { hostSetting } from '@/host/settings'

import type { IconSetData } from './iconSetSubset'
import { subsetOf } from './iconSetSubset'

const loadedSets = new Map<string, Promise<IconSetData>>()

/** The bundled set of a prefix, loaded once per window. */
function bundledSet(prefix: string): Promise<IconSetData> {
  let set = loadedSets.get(prefix)
  if (!set) {
    const load = iconSetLoaders[prefix]
    if (!load) return Promise.reject(new Error(`Icon set "${prefix}" is not bundled`))
    set = load()
    loadedSets.set(prefix, set)
  }
  return set
}

export function isBundledIconSet(prefix: string): boolean {
  return Object.hasOwn(iconSetLoaders, prefix)
}

export function bundledIconSets(): string[] {
  return Object.keys(iconSetLoaders)
}

/** The icon names of a bundled set (its own icons, not their aliases) in alphabetical order. */
export async function bundledIconNames(prefix: string): Promise<string[]> {
  return Object.keys((await bundledSet(prefix)).icons).sort()
}

async function loadBundledIcons(names: string[], prefix: string): Promise<IconifyJSON> {
  let set: IconSetData
  try {
    set = await bundledSet(prefix)
  } catch (error) {
    // The runtime then treats the icons as missing; the reason belongs on the console.
    console.error(`[图标] 图标集 ${prefix} 加载失败:`, error)
    loadedSets.delete(prefix)
    throw error
  }
  const subset = subsetOf(set, names)
  if (subset.not_found) {
    console.warn(`[图标] 图标集 ${prefix} 中没有: ${subset.not_found.join(', ')}`)
  }
  // The bundled sets are Iconify's own JSON files, cut down by name.
  return subset as unknown as IconifyJSON
}

function iconServiceAddress(): string {
  // A plain browser page (development, tests) has no installation settings.
  if (!isHostAvailable()) return ''
  try {
    return hostSetting('iconServiceAddress')?.trim() ?? ''
  } catch (error) {
    console.error('[图标] 图标服务地址无效:', error)
    return ''
  }
}

const noIconService: typeof fetch = () =>
  Promise.reject(new Error('No icon service is configured'))

let configured = false

/** Points the icon runtime at its data sources; later calls change nothing. */
export function setupOfflineIcons(): void {
  if (configured) return
  configured = true
  for (const prefix of bundledIconSets()) setCustomIconsLoader(loadBundledIcons, prefix)
  const address = iconServiceAddress()
  if (address) addAPIProvider('', { resources: [address] })
  else _api.setFetch(noIconService)
}

// Installation settings the host hands to every page with its metadata.

import { hostMetadata } from './core'

/** The settings the pages read, with the type each must have. */
export interface HostSettings {
  /** Password of the HTTP Basic authentication of the local judging service. */
  judgePassword: string
  /** Address (with port) of the exam server used in debug mode. */
  debugServerAddress: string
  /** Address of the page-view analytics script. */
  analyticsScriptAddress: string
  /** Site identifier of the page-view analytics service. */
  analyticsSiteId: string
  /** Whether windows other than the main one load the analytics script too. */
  analyticsInBridgeWindows: boolean
  /** Address of the icon service of the admin console. */
  iconServiceAddress: string
}

const SETTING_TYPES: { readonly [K in keyof HostSettings]: 'string' | 'boolean' } = {
  judgePassword: 'string',
  debugServerAddress: 'string',
  analyticsScriptAddress: 'string',
  analyticsSiteId: 'string',
  analyticsInBridgeWindows: 'boolean',
  iconServiceAddress: 'string',
}

/**
 * One setting, or undefined when the installation does not set it. A value of the wrong type is a
 * fault of the installation and throws rather than being used.
 */
export function hostSetting<K extends keyof HostSettings>(key: K): HostSettings[K] | undefined {
  const value = hostMetadata().settings[key]
  if (value === undefined || value === null) return undefined
  const expected = SETTING_TYPES[key]
  if (typeof value !== expected) {
    throw new TypeError(
      `Installation setting "${key}" must be a ${expected}, got ${JSON.stringify(value)}`,
    )
  }
  return value as HostSettings[K]
}

/** Every setting the installation provides, as given (including ones this module does not type). */
export function hostSettings(): Readonly<Record<string, unknown>> {
  return hostMetadata().settings
}

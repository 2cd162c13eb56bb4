import { readdirSync, readFileSync } from 'node:fs'
import { dirname, join } from 'node:path'
import { fileURLToPath } from 'node:url'

import { describe, expect, it } from 'vitest'

import operationTable from '../../../../host/config/operations.json'
import { KNOWN_OPERATIONS, Operation, RUN_SIDECAR, operationId } from '../operations'
import { DEFAULT_HANDLERS } from '../shim/commands'

function leaves(value: unknown): string[] {
  if (typeof value === 'string') return [value]
  return Object.values(value as Record<string, unknown>).flatMap(leaves)
}

const listed = Object.entries(operationTable).flatMap(([key, ids]) =>
  key === '$comment' ? [] : (ids as string[]),
)

describe('operation identifiers', () => {
  it('uses only identifiers listed in host/config/operations.json', () => {
    const used = leaves(Operation)
    expect(used.length).toBeGreaterThan(0)
    expect(used.filter((id) => !listed.includes(id))).toEqual([])
  })

  it('names each identifier after its facility group', () => {
    for (const [facility, group] of Object.entries(Operation)) {
      for (const id of leaves(group)) expect(id.startsWith(`${facility}|`)).toBe(true)
    }
  })

  it('refuses an identifier the table does not list', () => {
    expect(() => operationId('window', 'teleport')).toThrow(
      'Host operation "window|teleport" is not listed in host/config/operations.json',
    )
    expect(operationId('fs', 'read_dir')).toBe('fs|read_dir')
  })

  it('knows exactly the listed operations, and run_sidecar is not one of them', () => {
    expect([...KNOWN_OPERATIONS].sort()).toEqual([...listed].sort())
    expect(KNOWN_OPERATIONS.has(RUN_SIDECAR)).toBe(false)
  })

  it('lets the shim answer only commands the host knows', () => {
    const unknown = [...DEFAULT_HANDLERS.keys()].filter(
      (command) => command !== RUN_SIDECAR && !KNOWN_OPERATIONS.has(command),
    )
    expect(unknown).toEqual([])
  })
})

describe('shim module graph', () => {
  // The test build loads the shim while core.ts is still being evaluated; a run-time import of
  // the bridge from the shim would make that load wait for itself.
  const coreFree = new Set(['../operations', '../dpi', '../constants'])
  const shimFolder = join(dirname(fileURLToPath(import.meta.url)), '../shim/')

  it.each(readdirSync(shimFolder).filter((name) => name.endsWith('.ts')))(
    'shim/%s imports nothing from the bridge at run time',
    (name) => {
      const source = readFileSync(shimFolder + name, 'utf8')
      const runtime = [...source.matchAll(/^import (?!type )[^'"]*['"](\.\.\/[^'"]+)['"]/gm)]
        .map((match) => match[1]!)
        .filter((target) => !target.startsWith('../../') && !coreFree.has(target))
      expect(runtime).toEqual([])
    },
  )
})

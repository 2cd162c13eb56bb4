// Reading the named arguments of a call, with the host's wording when one is missing or mistyped.

import { BaseDirectory } from '../constants'
import { ShimFailure } from './memoryFs'
import { invalidArgText } from './texts'

export type Args = Readonly<Record<string, unknown>>

const BASE_DIRECTORIES: readonly string[] = Object.values(BaseDirectory)

function fail(command: string, name: string, expected: string): never {
  throw new ShimFailure(invalidArgText(command, name, expected))
}

export function text(command: string, args: Args, name: string): string {
  const value = args[name]
  return typeof value === 'string' ? value : fail(command, name, 'a text value')
}

export function flag(command: string, args: Args, name: string): boolean {
  const value = args[name]
  return typeof value === 'boolean' ? value : fail(command, name, 'a boolean value')
}

export function integer(command: string, args: Args, name: string): number {
  const value = args[name]
  return typeof value === 'number' && Number.isInteger(value)
    ? value
    : fail(command, name, 'a whole number')
}

export function record(command: string, args: Args, name: string): Args {
  const value = args[name]
  return typeof value === 'object' && value !== null && !Array.isArray(value)
    ? (value as Args)
    : fail(command, name, 'an object')
}

export function optionalRecord(command: string, args: Args, name: string): Args {
  return args[name] === undefined || args[name] === null ? {} : record(command, args, name)
}

export function texts(command: string, args: Args, name: string): string[] {
  const value = args[name]
  return Array.isArray(value) && value.every((item) => typeof item === 'string')
    ? (value as string[])
    : fail(command, name, 'a list of texts')
}

export function optionalText(command: string, args: Args, name: string): string | null {
  return args[name] === undefined || args[name] === null ? null : text(command, args, name)
}

export function optionalFlag(command: string, args: Args, name: string): boolean | undefined {
  return args[name] === undefined || args[name] === null ? undefined : flag(command, args, name)
}

export function baseDirectory(command: string, args: Args, name: string): BaseDirectory {
  const value = args[name]
  return typeof value === 'string' && BASE_DIRECTORIES.includes(value)
    ? (value as BaseDirectory)
    : fail(command, name, `one of ${BASE_DIRECTORIES.join(', ')}`)
}

export function optionalBaseDirectory(
  command: string,
  args: Args,
  name: string,
): BaseDirectory | undefined {
  return args[name] === undefined || args[name] === null
    ? undefined
    : baseDirectory(command, args, name)
}

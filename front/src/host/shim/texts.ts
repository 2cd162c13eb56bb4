// The error texts the shim answers with. The first three are the host's own wording; the others
// are the shim's, shaped like the host's, and kept here so each has one definition.

import { NOT_FOUND_TEXT } from '../constants'

export const notFoundCommandText = (command: string): string => `Command ${command} not found`

export const notAllowedText = (command: string): string => `Command ${command} not allowed by ACL`

export const invalidArgText = (command: string, name: string, expected: string): string =>
  `invalid args \`${name}\` for command \`${command}\`: expected ${expected}`

export const forbiddenAddressText = (address: string): string => `forbidden address: ${address}`

/** File-system failures: "<path as given>: <reason>", the reason worded as the OS words it. */
export const FsReason = {
  notFound: NOT_FOUND_TEXT,
  exists: 'File exists',
  notADirectory: 'Not a directory',
  isADirectory: 'Is a directory',
  notEmpty: 'Directory not empty',
  rootFolder: 'Device or resource busy',
  relativeWithoutBase: 'a relative path needs a base folder',
} as const

export const fsFailureText = (shownPath: string, reason: string): string =>
  `${shownPath}: ${reason}`

export const executableNotFoundText = (programPath: string): string =>
  `Executable not found: ${JSON.stringify(programPath)}`

export const windowExistsText = (label: string): string =>
  `a window labelled "${label}" already exists`

export const windowNotFoundText = (label: string): string => `no window labelled "${label}"`

export const invalidEventNameText = (name: string): string =>
  `invalid event name ${JSON.stringify(name)}: only letters, digits and "-/:_" are allowed`

export const unsimulatedText = (command: string): string =>
  `the host shim has no answer for ${command}; script one with respond()`

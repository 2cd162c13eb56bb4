// The error texts the shim answers with. The first three are the host's own wording; the others
// are the shim's, shaped like the host's, and kept here so each has one definition.

import { NOT_FOUND_TEXT } from '../constants'

export const notFoundCommandText = (command: string): string => `Command ${command} not found`

export const notAllowedText = (command: string): string => `Command ${command} not allowed by ACL`

export const invalidArgText = (command: string, name: string, expected: string): string =>
  `invalid args \`${name}\` for command \`${command}\`: expected ${expected}`

export const forbiddenAddressText = (address: string): string => `forbidden address: ${address}`

/** The system errors the file system reports, with their English text and number. */
export const FsReason = {
  notFound: { text: NOT_FOUND_TEXT, code: 2 },
  busy: { text: 'Device or resource busy', code: 16 },
  exists: { text: 'File exists', code: 17 },
  notADirectory: { text: 'Not a directory', code: 20 },
  isADirectory: { text: 'Is a directory', code: 21 },
  notEmpty: { text: 'Directory not empty', code: 39 },
} as const

export type FsReason = (typeof FsReason)[keyof typeof FsReason]

export type FsAction =
  | 'create directory'
  | 'read directory'
  | 'open file'
  | 'read file'
  | 'remove path'
  | 'reveal'

/** "failed to <action> `<path as given>`: <system text> (os error <number>)" */
export const fsFailureText = (action: FsAction, shownPath: string, reason: FsReason): string =>
  `failed to ${action} \`${shownPath}\`: ${reason.text} (os error ${reason.code})`

export const notUtf8Text = (shownPath: string): string =>
  `failed to read text file \`${shownPath}\`: the file is not valid UTF-8`

export const relativeWithoutBaseText = (shownPath: string): string =>
  `cannot map path \`${shownPath}\`: a relative path needs a base folder`

/** The program path between double quotes, backslashes and quotes escaped, as the host shows it. */
export const executableNotFoundText = (programPath: string): string =>
  `Executable not found: "${programPath.replace(/[\\"]/g, '\\$&')}"`

export const windowExistsText = (label: string): string =>
  `a window labelled "${label}" already exists`

export const windowNotFoundText = (label: string): string => `no window labelled "${label}"`

export const invalidEventNameText = (name: string): string =>
  `invalid event name ${JSON.stringify(name)}: only letters, digits and "-/:_" are allowed`

export const unsimulatedText = (command: string): string =>
  `the host shim has no answer for ${command}; script one with respond()`

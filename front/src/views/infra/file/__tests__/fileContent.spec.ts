import { describe, expect, it } from 'vitest'

import { fileContentKind } from '../file'
import { isWebAddress } from '../webAddress'

describe('how the file list offers a file', () => {
  it.each([
    ['image/png', 'image'],
    ['application/pdf', 'preview'],
    ['text/plain', 'download'],
    ['application/zip', 'download'],
    [undefined, 'download'],
  ])('%s → %s', (type, kind) => {
    expect(fileContentKind(type)).toBe(kind)
  })

  it.each([
    ['http://127.0.0.1:48080/console-files/a/b.pdf', true],
    ['https://files.example.edu/a.pdf', true],
    ['javascript:alert(1)', false],
    ['file:///etc/passwd', false],
    ['/console-files/a/b.pdf', false],
    ['mailto:a@b.c', false],
  ])('%s may be opened or fetched: %s', (address, allowed) => {
    expect(isWebAddress(address)).toBe(allowed)
  })
})

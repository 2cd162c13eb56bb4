import { describe, expect, it } from 'vitest'

import { decorateLocation, documentText, routeRecordId } from '../decorateRoute'

describe('decoration page routes', () => {
  it.each([
    [['5'], 5],
    ['5', 5],
    [[], undefined],
    ['', undefined],
    [undefined, undefined],
    [['5', '6'], undefined],
    [['abc'], undefined],
    [['0'], undefined],
    [['-2'], undefined],
    [['1.5'], undefined],
  ])('reads the id %j as %j', (id, expected) => {
    expect(routeRecordId({ params: id === undefined ? {} : { id } })).toBe(expected)
  })

  it('addresses a record as the one segment its optional id takes, and reads it back', () => {
    const location = decorateLocation('DiyPageDecorate', 12)
    expect(location).toEqual({ name: 'DiyPageDecorate', params: { id: ['12'] } })
    expect(routeRecordId({ params: location.params as { id: string[] } })).toBe(12)
  })

  it('keeps a document as text', () => {
    expect(documentText('{"a":1}')).toBe('{"a":1}')
    expect(documentText({ a: 1 })).toBe('{"a":1}')
  })
})

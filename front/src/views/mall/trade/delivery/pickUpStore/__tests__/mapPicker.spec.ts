import { describe, expect, it } from 'vitest'

import { STORE_PHONE } from '../pickUpStore'
import { locationPickerAddress, pickedLocation } from '../mapPicker'

const address = locationPickerAddress('KEY 1', 'https://maps.example.com/tools/locpicker')
const frame = { name: 'picker window' }
const answer = { module: 'locationPicker', latlng: { lat: 39.98, lng: 116.34 } }

describe('location picker address', () => {
  it('carries the key, the picker type and the referer', () => {
    const url = new URL(address)
    expect([url.origin + url.pathname, url.searchParams.get('key'), url.searchParams.get('type')]).toEqual([
      'https://maps.example.com/tools/locpicker',
      'KEY 1',
      '1',
    ])
  })

  it('defaults to the map service when the build names no page', () => {
    expect(locationPickerAddress('k', '')).toMatch(/^https:\/\/apis\.map\.qq\.com\/tools\/locpicker\?/)
  })
})

describe('picker messages', () => {
  it.each([
    ['the frame at the picker origin', { source: frame, origin: 'https://maps.example.com', data: answer }, { latitude: 39.98, longitude: 116.34 }],
    ['another window', { source: {}, origin: 'https://maps.example.com', data: answer }, undefined],
    ['another origin', { source: frame, origin: 'https://evil.example.com', data: answer }, undefined],
    ['another module', { source: frame, origin: 'https://maps.example.com', data: { ...answer, module: 'other' } }, undefined],
    ['no coordinates', { source: frame, origin: 'https://maps.example.com', data: { module: 'locationPicker' } }, undefined],
    ['text coordinates that are no numbers', { source: frame, origin: 'https://maps.example.com', data: { module: 'locationPicker', latlng: { lat: 'x', lng: 1 } } }, undefined],
    ['a text message', { source: frame, origin: 'https://maps.example.com', data: 'locationPicker' }, undefined],
  ])('%s', (_name, event, expected) => {
    expect(pickedLocation(event, frame, address)).toEqual(expected)
  })

  it('nothing while no frame is open', () => {
    expect(pickedLocation({ source: null, origin: 'https://maps.example.com', data: answer }, null, address)).toBeUndefined()
  })
})

describe('store phone', () => {
  it.each([
    ['13912345678', true],
    ['12912345678', false],
    ['1391234567', false],
    ['139123456789', false],
    ['23912345678', false],
  ])('%s', (phone, ok) => {
    expect(STORE_PHONE.test(phone)).toBe(ok)
  })
})

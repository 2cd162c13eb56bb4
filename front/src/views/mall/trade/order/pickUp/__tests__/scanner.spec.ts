import { describe, expect, it } from 'vitest'

import { ScanBuffer, ScannerConnection, type ScannerPort } from '../scanner'

const bytes = (text: string) => new TextEncoder().encode(text)

describe('ScanBuffer', () => {
  it.each([
    ['a code over two chunks', [bytes('12'), bytes('34\r')], [[], ['1234']]],
    ['CR LF ends one code, the next starts clean', [bytes('1\r\n2\r')], [['1', '2']]],
    ['LF alone ends a code', [bytes('0081\n')], [['0081']]],
    ['text after the end waits for the next code', [bytes('56\r78'), bytes('9\r')], [['56'], ['789']]],
    ['blanks around a code are trimmed', [bytes(' 42 \r\n')], [['42']]],
    ['a character split across chunks', [bytes('码').slice(0, 2), Uint8Array.of(...bytes('码').slice(2), ...bytes('1\r'))], [[], ['码1']]],
  ])('%s', (_name, chunks, codes) => {
    const buffer = new ScanBuffer()
    expect(chunks.map((chunk) => buffer.push(chunk))).toEqual(codes)
  })
})

describe('ScannerConnection', () => {
  it('hands each finished code on until the port ends, and closes the port on stop', async () => {
    const chunks = [bytes('80'), bytes('01\r\n'), bytes('7')]
    let closed = false
    const port: ScannerPort = {
      open: () => Promise.resolve(),
      readable: new ReadableStream<Uint8Array>({
        start(controller) {
          chunks.forEach((chunk) => controller.enqueue(chunk))
          controller.close()
        },
      }),
      close: () => {
        closed = true
        return Promise.resolve()
      },
    }
    const codes: string[] = []
    const connection = new ScannerConnection(port, (code) => codes.push(code))
    await connection.done
    expect(codes).toEqual(['8001'])
    await connection.stop()
    expect(closed).toBe(true)
  })
})

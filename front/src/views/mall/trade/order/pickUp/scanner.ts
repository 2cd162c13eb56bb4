// The desk's bar-code scanner on a serial port: the port behind a small interface (the browser's
// Web Serial in use, a double in tests) and the splitting of the received bytes into codes.

/** The part of a serial port the desk uses. */
export interface ScannerPort {
  open(options: { baudRate: number; dataBits: number; stopBits: number }): Promise<void>
  readonly readable: ReadableStream<Uint8Array> | null
  close(): Promise<void>
}

/** Where ports come from: the browser's `navigator.serial`. */
export interface ScannerSerial {
  requestPort(): Promise<ScannerPort>
}

/** The scanners' line settings: 9600 baud, 8 data bits, 2 stop bits. */
export const SCANNER_LINE = { baudRate: 9600, dataBits: 8, stopBits: 2 } as const

/** The browser's serial access, or undefined when it offers none. */
export function browserSerial(): ScannerSerial | undefined {
  const serial = (navigator as Navigator & { serial?: ScannerSerial }).serial
  return serial ?? undefined
}

/**
 * Collects scanned text across chunks and hands out each code the scanner ends with CR or LF.
 * Bytes are decoded as a stream, so a character split across chunks arrives whole; a code is
 * trimmed, CR LF ends one code only, and text after the end of a code starts the next one.
 */
export class ScanBuffer {
  private readonly decoder = new TextDecoder('utf-8')
  private pending = ''

  push(chunk: Uint8Array): string[] {
    this.pending += this.decoder.decode(chunk, { stream: true })
    const parts = this.pending.split(/\r|\n/)
    this.pending = parts.pop() ?? ''
    return parts.map((part) => part.trim()).filter((code) => code !== '')
  }
}

/** A connected scanner: reads until the port ends or `stop` is called. */
export class ScannerConnection {
  private reader: ReadableStreamDefaultReader<Uint8Array> | undefined
  readonly done: Promise<void>

  constructor(
    readonly port: ScannerPort,
    onCode: (code: string) => void,
  ) {
    this.done = this.read(onCode)
  }

  private async read(onCode: (code: string) => void): Promise<void> {
    if (!this.port.readable) return
    const buffer = new ScanBuffer()
    this.reader = this.port.readable.getReader()
    try {
      for (;;) {
        const { value, done } = await this.reader.read()
        if (done) break
        if (value) buffer.push(value).forEach(onCode)
      }
    } catch (error) {
      // A failing port only ends the reading; the desk stays usable by typing.
      console.error('[扫码枪] 读取失败:', error)
    } finally {
      this.reader.releaseLock()
      this.reader = undefined
    }
  }

  /** Cancels the reading and closes the port. */
  async stop(): Promise<void> {
    // A reader still waiting is cancelled; one that saw the port's end has let go already.
    await this.reader?.cancel()
    await this.done
    await this.port.close()
  }
}

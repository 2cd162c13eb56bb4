// The typewriter effect of a streamed answer. One roll belongs to one answer: it writes only into
// that answer, speeds up when it falls behind the stream, finishes at 10 ms a character once the
// stream has ended, and can be finished at once (a switch of conversation, a new send).

/** Milliseconds before the next character: faster the more of the answer is still unshown. */
export function rollDelay(fullLength: number, shownLength: number, streamEnded: boolean): number {
  if (streamEnded) return 10
  const backlog = (fullLength - shownLength) / 10
  if (backlog > 5) return 10
  if (backlog > 2) return 30
  if (backlog > 1.5) return 50
  return 100
}

export class TextRoll {
  private full = ''
  private shown = ''
  private ended = false
  private timer: ReturnType<typeof setTimeout> | undefined
  private running = false

  /**
   * @param write puts the shown text into the answer this roll belongs to
   * @param afterStep runs after each character (scrolling)
   * @param firstDelay milliseconds before the first character
   */
  constructor(
    private write: (text: string) => void,
    private readonly afterStep: () => void = () => {},
    private readonly firstDelay = 50,
  ) {}

  get isRunning(): boolean {
    return this.running
  }

  /** The answer the roll writes into (the placeholder is replaced by the stored answer). */
  retarget(write: (text: string) => void): void {
    this.write = write
  }

  start(): void {
    if (this.running) return
    this.running = true
    this.shown = ''
    this.timer = setTimeout(() => this.step(), this.firstDelay)
  }

  append(piece: string): void {
    this.full += piece
  }

  /** The stream has ended: show the rest at 10 ms a character. */
  endStream(): void {
    this.ended = true
  }

  /** Shows the whole text at once and stops. */
  finish(): void {
    if (!this.running) return
    this.stop()
    if (this.shown !== this.full) {
      this.shown = this.full
      this.write(this.shown)
    }
  }

  private stop(): void {
    if (this.timer !== undefined) clearTimeout(this.timer)
    this.timer = undefined
    this.running = false
  }

  private step(): void {
    this.timer = undefined
    if (this.shown.length < this.full.length) {
      this.shown += this.full.charAt(this.shown.length)
      this.write(this.shown)
      this.afterStep()
      this.timer = setTimeout(() => this.step(), rollDelay(this.full.length, this.shown.length, this.ended))
    } else if (!this.ended) {
      this.timer = setTimeout(() => this.step(), rollDelay(this.full.length, this.shown.length, false))
    } else {
      this.running = false
    }
  }
}

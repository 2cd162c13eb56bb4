/**
 * The exam clock's ticker: one tick is one exam second. Tests pause it and tick by hand, or
 * speed it up; the demo runs it in real time.
 */
export class Ticker {
  private timer: NodeJS.Timeout | undefined;
  private speed = 1;
  private paused = false;

  constructor(private readonly onTick: () => void) {}

  start(): void {
    this.schedule();
  }

  stop(): void {
    if (this.timer) clearInterval(this.timer);
    this.timer = undefined;
  }

  /** Exam seconds per real second (1 = real time). */
  setSpeed(speed: number): void {
    if (!(speed > 0 && speed <= 1000)) throw new Error(`clock speed must be in (0, 1000], got ${speed}`);
    this.speed = speed;
    this.schedule();
  }

  pause(): void {
    this.paused = true;
    this.stop();
  }

  resume(): void {
    this.paused = false;
    this.schedule();
  }

  isPaused(): boolean {
    return this.paused;
  }

  /** Runs `count` ticks at once. */
  tick(count = 1): void {
    for (let i = 0; i < count; i++) this.onTick();
  }

  private schedule(): void {
    this.stop();
    if (this.paused) return;
    this.timer = setInterval(this.onTick, Math.max(1, Math.round(1000 / this.speed)));
    this.timer.unref();
  }
}

// The listeners of the shimmed page and the host's delivery rule: a listener without a target
// hears every emission of its event; one bound to a label hears emissions to all windows and
// emissions to that label.

export interface ShimListener {
  readonly event: string
  readonly target: string | null
  readonly handler: number
}

const EVENT_NAME = /^[A-Za-z0-9\-/:_]+$/

export function isValidEventName(name: string): boolean {
  return EVENT_NAME.test(name)
}

export class EventHub {
  private listeners: ShimListener[] = []

  listen(listener: ShimListener): void {
    this.listeners.push(listener)
  }

  unlisten(event: string, handler: number): void {
    this.listeners = this.listeners.filter((l) => !(l.event === event && l.handler === handler))
  }

  /** The handler ids that hear `event` sent to `target` (null: to all windows). */
  handlersFor(event: string, target: string | null): number[] {
    return this.listeners
      .filter(
        (l) =>
          l.event === event && (target === null || l.target === null || l.target === target),
      )
      .map((l) => l.handler)
  }

  all(): readonly ShimListener[] {
    return [...this.listeners]
  }
}

// One selection of files in a multi-file upload widget: the files that passed the checks are
// counted when they start, and the selection is over when each has either succeeded or failed.

export interface SelectionOutcome {
  /** Addresses of the files that were stored, in the order they finished. */
  addresses: string[]
  /** Names of the files that could not be stored. */
  failures: string[]
}

export class UploadBatch {
  private readonly onTheirWay = new Set<number>()
  private addresses: string[] = []
  private failures: string[] = []

  /** Files accepted and still on their way. */
  get pendingCount(): number {
    return this.onTheirWay.size
  }

  /** A file of the selection passed the checks and is being sent. */
  start(uid: number): void {
    this.onTheirWay.add(uid)
  }

  /** A file was stored; the outcome of the whole selection once it was the last one. */
  succeed(uid: number, address: string): SelectionOutcome | null {
    if (!this.onTheirWay.delete(uid)) return null
    this.addresses.push(address)
    return this.finishOne()
  }

  /**
   * A file could not be stored; the outcome of the whole selection once it was the last one.
   * A file that never started (refused before sending) is no part of the selection.
   */
  fail(uid: number, name: string): SelectionOutcome | null {
    if (!this.onTheirWay.delete(uid)) return null
    this.failures.push(name)
    return this.finishOne()
  }

  private finishOne(): SelectionOutcome | null {
    if (this.onTheirWay.size > 0) return null
    const outcome = { addresses: this.addresses, failures: this.failures }
    this.addresses = []
    this.failures = []
    return outcome
  }
}

/** Thrown when a boot step did not finish in the time it is given. */
export class StepTimeoutError extends Error {
  constructor(step: string, timeoutMs: number) {
    super(`${step} did not finish within ${timeoutMs} ms`)
    this.name = 'StepTimeoutError'
  }
}

/** `work`, or a StepTimeoutError once `timeoutMs` has passed; the timer never outlives the race. */
export function withinTime<T>(work: Promise<T>, timeoutMs: number, step: string): Promise<T> {
  let timer: ReturnType<typeof setTimeout> | undefined
  const deadline = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new StepTimeoutError(step, timeoutMs)), timeoutMs)
  })
  return Promise.race([work, deadline]).finally(() => clearTimeout(timer))
}

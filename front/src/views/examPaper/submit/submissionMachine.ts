// Who may touch the answer archive, and when. The silent uploads the server asks for and the
// final hand-in (by "交卷" or by the end signal) all pack the same <root>.zip, so they run one at
// a time: a silent upload at most every minute, never while a submission runs; one submission
// per page, which first lets a running silent upload stop and finish. Framework-free: the page
// hands in the real agent, host and server calls as ports.

import { SUBMIT_TEXT } from './submitTexts'

/** Least time between the starts of two silent uploads. */
export const UPLOAD_DEBOUNCE_TIME = 60_000

export type HandInStage = 'choices' | 'pack' | 'read' | 'upload'

/**
 * A failed step of the hand-in: choices the judge did not take, or packing, reading or uploading
 * the archive. Nothing is recorded as handed in; the workspace and the archive are left in place.
 */
export class HandInStepError extends Error {
  constructor(
    readonly stage: HandInStage,
    readonly cause: unknown,
  ) {
    super(`${SUBMIT_TEXT.stage[stage]}: ${cause instanceof Error ? cause.message : String(cause)}`)
    this.name = 'HandInStepError'
  }
}

export interface ArchivePorts {
  /** Has the agent pack `root`; resolves with the archive's path (<root>.zip). */
  pack(root: string): Promise<string>
  read(archivePath: string): Promise<Uint8Array>
  /** Resolves only when the server confirmed the upload. */
  upload(bytes: Uint8Array): Promise<void>
  /** Removes <root>.zip. */
  removeArchive(root: string): Promise<void>
}

export interface SubmissionPorts extends ArchivePorts {
  workspaceRoot(): string
  /** Whether the workspace holds anything to hand in (files, judge records, a restored archive). */
  workspaceHoldsWork(root: string): Promise<boolean>
  /** Re-sends choices the judge has not taken yet; resolves with how many are still unsaved. */
  flushPendingChoices(): Promise<number>
  judgeDatabase(root: string): Promise<unknown>
  /** Tells the server the attempt is over (it then offers no resume). */
  endAttempt(): Promise<unknown>
  /** Notes that `root` reached the server (or had nothing to hand in). */
  recordHandedIn(root: string): void
  forgetHandedIn(): void
  pingStatus(): Promise<unknown>
  waitForIdle(): Promise<void>
  now(): number
  /** Runs `task` on a later turn of the event loop. */
  defer(task: () => void): void
  log(...parts: unknown[]): void
  logError(...parts: unknown[]): void
}

export type SilentUploadDecision = 'started' | 'running' | 'tooSoon' | 'submitting'

export type HandInOutcome =
  | { ok: true; uploaded: boolean }
  | { ok: false; error: HandInStepError }

type SubmissionPhase = 'none' | 'running' | 'done'

interface SilentRun {
  cancelled: boolean
  settled: Promise<void>
}

export interface SubmissionMachine {
  /** The server asked for a silent upload. */
  requestSilentUpload(): SilentUploadDecision
  /** Resolves when no silent upload runs. */
  silentUploadSettled(): Promise<void>
  isSilentUploading(): boolean
  /** Takes the one submission of the page; false while another runs or after one succeeded. */
  claimSubmission(): boolean
  isSubmitting(): boolean
  /** The final hand-in of a claimed submission; may be called again after a failure. */
  handIn(): Promise<HandInOutcome>
  /** The submission reached the result page: every later signal is ignored. */
  finishSubmission(): void
  /** Leaving the page: a running silent upload stops after its current step. */
  dispose(): void
  onChange(listener: () => void): () => void
}

export function createSubmissionMachine(ports: SubmissionPorts): SubmissionMachine {
  let lastUploadTime: number | null = null
  let silent: SilentRun | null = null
  let phase: SubmissionPhase = 'none'
  let disposed = false
  const listeners = new Set<() => void>()

  function notify(): void {
    for (const listener of listeners) listener()
  }

  function cancelledBy(run: SilentRun): boolean {
    return run.cancelled || phase !== 'none' || disposed
  }

  async function timed<T>(durations: Record<string, number>, name: string, step: () => Promise<T>) {
    const start = ports.now()
    const value = await step()
    durations[name] = ports.now() - start
    return value
  }

  async function performSilentUpload(run: SilentRun): Promise<void> {
    const durations: Record<string, number> = {}
    const start = ports.now()
    let packedRoot: string | null = null
    try {
      await ports.waitForIdle()
      if (cancelledBy(run)) return
      const root = ports.workspaceRoot()
      const archive = await timed(durations, 'pack', () => ports.pack(root))
      packedRoot = root
      if (cancelledBy(run)) return
      const bytes = await timed(durations, 'read', () => ports.read(archive))
      if (cancelledBy(run)) return
      await timed(durations, 'upload', () => ports.upload(bytes))
      ports.pingStatus().catch((error: unknown) => ports.logError(SUBMIT_TEXT.silentFailedLog, error))
      durations.total = ports.now() - start
      ports.log(SUBMIT_TEXT.silentDoneLog, durations)
    } catch (error) {
      ports.logError(SUBMIT_TEXT.silentFailedLog, error)
    } finally {
      if (packedRoot !== null) await ports.removeArchive(packedRoot).catch(() => undefined)
      silent = null
      notify()
    }
  }

  function requestSilentUpload(): SilentUploadDecision {
    if (phase !== 'none' || disposed) {
      ports.log(SUBMIT_TEXT.silentDuringSubmissionLog)
      return 'submitting'
    }
    if (silent !== null) {
      ports.log(SUBMIT_TEXT.silentBusyLog)
      return 'running'
    }
    const now = ports.now()
    if (lastUploadTime !== null && now - lastUploadTime < UPLOAD_DEBOUNCE_TIME) {
      ports.log(SUBMIT_TEXT.silentTooSoonLog)
      return 'tooSoon'
    }
    // Claimed now though it starts on the next turn, so a second request in this turn is refused.
    lastUploadTime = now
    let begin!: () => void
    const run: SilentRun = {
      cancelled: false,
      settled: new Promise<void>((resolve) => {
        begin = () => void performSilentUpload(run).finally(resolve)
      }),
    }
    silent = run
    ports.defer(begin)
    notify()
    return 'started'
  }

  async function silentUploadSettled(): Promise<void> {
    while (silent !== null) await silent.settled
  }

  function claimSubmission(): boolean {
    if (phase !== 'none' || disposed) {
      ports.log(SUBMIT_TEXT.endSignalIgnoredLog)
      return false
    }
    phase = 'running'
    if (silent !== null) silent.cancelled = true
    notify()
    return true
  }

  async function handInStep<T>(stage: HandInStage, step: () => Promise<T>): Promise<T> {
    try {
      return await step()
    } catch (error) {
      throw error instanceof HandInStepError ? error : new HandInStepError(stage, error)
    }
  }

  /** Choices the judge has not confirmed would be missing from the packed records. */
  async function saveChoices(): Promise<void> {
    const unsaved = await ports.flushPendingChoices()
    if (unsaved > 0) throw new Error(SUBMIT_TEXT.choicesUnsaved(unsaved))
  }

  /** Ends the attempt on the server; only after its work is confirmed there, and never fatal. */
  async function endAttempt(): Promise<void> {
    try {
      await ports.endAttempt()
    } catch (error) {
      ports.logError(SUBMIT_TEXT.endAttemptFailedLog, error)
    }
  }

  async function handIn(): Promise<HandInOutcome> {
    if (phase !== 'running') throw new Error('handIn needs a claimed submission')
    ports.forgetHandedIn()
    // Never two packs on <root>.zip: the silent upload stops after its current step and ends.
    await silentUploadSettled()
    let root: string
    try {
      // Before anything else: a choice only the page knows of makes the workspace hold work.
      await handInStep('choices', saveChoices)
      root = await handInStep('pack', async () => ports.workspaceRoot())
    } catch (error) {
      return failed(error)
    }
    if (!(await ports.workspaceHoldsWork(root))) {
      ports.recordHandedIn(root)
      await endAttempt()
      return { ok: true, uploaded: false }
    }
    try {
      await ports.judgeDatabase(root)
    } catch (error) {
      ports.logError(SUBMIT_TEXT.judgeFailedLog, error)
    }
    try {
      const archive = await handInStep('pack', () => ports.pack(root))
      const bytes = await handInStep('read', () => ports.read(archive))
      await handInStep('upload', () => ports.upload(bytes))
    } catch (error) {
      return failed(error)
    }
    ports.recordHandedIn(root)
    await endAttempt()
    await ports.removeArchive(root).catch(() => undefined)
    return { ok: true, uploaded: true }
  }

  function failed(error: unknown): HandInOutcome {
    const failure = error instanceof HandInStepError ? error : new HandInStepError('pack', error)
    const log = failure.stage === 'choices' ? SUBMIT_TEXT.choicesFailedLog : SUBMIT_TEXT.packFailedLog
    ports.logError(log, failure)
    return { ok: false, error: failure }
  }

  return {
    requestSilentUpload,
    silentUploadSettled,
    isSilentUploading: () => silent !== null,
    claimSubmission,
    isSubmitting: () => phase !== 'none',
    handIn,
    finishSubmission() {
      phase = 'done'
      notify()
    },
    dispose() {
      disposed = true
      if (silent !== null) silent.cancelled = true
      lastUploadTime = null
      notify()
    },
    onChange(listener) {
      listeners.add(listener)
      return () => listeners.delete(listener)
    },
  }
}

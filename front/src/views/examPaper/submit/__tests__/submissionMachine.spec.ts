import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'

import { HandInStepError, createSubmissionMachine, UPLOAD_DEBOUNCE_TIME } from '../submissionMachine'
import type { SubmissionMachine, SubmissionPorts } from '../submissionMachine'

const ROOT = 'D:\\KSWJ\\2024001\\123456'
const ARCHIVE = `${ROOT}.zip`

/** A workspace drive the ports act on: who packs, reads, uploads and removes the archive, in order. */
class FakeDrive {
  events: string[] = []
  archiveExists = false
  packsInFlight = 0
  maxPacksInFlight = 0
  uploads: Uint8Array[] = []
  failures: Partial<Record<'pack' | 'read' | 'upload', number>> = {}
  holdsWork = true
  /** Choices the judge has not confirmed yet; a flush saves them unless the judge is down. */
  unsavedChoices = 0
  judgeDown = false
  handedIn: string | null = null
  gates: Partial<Record<'pack' | 'upload', Promise<void>>> = {}

  private fail(step: 'pack' | 'read' | 'upload'): void {
    const left = this.failures[step] ?? 0
    if (left > 0) {
      this.failures[step] = left - 1
      throw new Error(step === 'upload' ? 'Request failed with status code 500' : `${step} broke`)
    }
  }

  ports(clock: { now: number }): SubmissionPorts {
    return {
      workspaceRoot: () => ROOT,
      workspaceHoldsWork: async () => this.holdsWork,
      flushPendingChoices: async () => {
        this.events.push('flush')
        if (!this.judgeDown) this.unsavedChoices = 0
        return this.unsavedChoices
      },
      judgeDatabase: async () => this.events.push('judge'),
      endAttempt: async () => this.events.push('stop'),
      pack: async (root) => {
        this.packsInFlight += 1
        this.maxPacksInFlight = Math.max(this.maxPacksInFlight, this.packsInFlight)
        this.events.push('pack')
        try {
          await this.gates.pack
          this.fail('pack')
          this.archiveExists = true
          return `${root}.zip`
        } finally {
          this.packsInFlight -= 1
        }
      },
      read: async (path) => {
        this.events.push('read')
        if (!this.archiveExists || path !== ARCHIVE) throw new Error('No such file or directory')
        this.fail('read')
        return new Uint8Array([0x50, 0x4b, 3, 4])
      },
      upload: async (bytes) => {
        this.events.push('upload')
        await this.gates.upload
        this.fail('upload')
        this.uploads.push(bytes)
      },
      removeArchive: async (root) => {
        expect(root).toBe(ROOT)
        this.events.push('remove')
        this.archiveExists = false
      },
      recordHandedIn: (root) => (this.handedIn = root),
      forgetHandedIn: () => (this.handedIn = null),
      pingStatus: async () => this.events.push('ping'),
      waitForIdle: async () => undefined,
      now: () => clock.now,
      defer: (task) => void setTimeout(task, 0),
      log: () => undefined,
      logError: () => undefined,
    }
  }
}

function deferred(): { promise: Promise<void>; release: () => void } {
  let release!: () => void
  const promise = new Promise<void>((resolve) => (release = resolve))
  return { promise, release }
}

let drive: FakeDrive
let clock: { now: number }
let machine: SubmissionMachine

beforeEach(() => {
  vi.useFakeTimers()
  drive = new FakeDrive()
  clock = { now: 1_000_000 }
  machine = createSubmissionMachine(drive.ports(clock))
})
afterEach(() => {
  vi.useRealTimers()
})

async function runSilentUpload(): Promise<void> {
  await vi.runAllTimersAsync()
  await machine.silentUploadSettled()
}

describe('the silent-upload gate', () => {
  it.each([
    ['while one runs', 0, true, 'running'],
    ['30 s after the last start', 30_000, false, 'tooSoon'],
    ['just under 60 s after it', UPLOAD_DEBOUNCE_TIME - 1, false, 'tooSoon'],
    ['60 s after it', UPLOAD_DEBOUNCE_TIME, false, 'started'],
  ])('%s answers %s', async (_case, later, stillRunning, decision) => {
    expect(machine.requestSilentUpload()).toBe('started')
    if (!stillRunning) await runSilentUpload()
    clock.now += later
    expect(machine.requestSilentUpload()).toBe(decision)
  })

  it('packs, reads, uploads, pings and removes the archive, in that order', async () => {
    machine.requestSilentUpload()
    expect(machine.isSilentUploading()).toBe(true)
    await runSilentUpload()
    expect(drive.events).toEqual(['pack', 'read', 'upload', 'ping', 'remove'])
    expect(drive.uploads).toHaveLength(1)
    expect(machine.isSilentUploading()).toBe(false)
  })

  it('a failure clears the running state; the next request after 60 s uploads again', async () => {
    drive.failures.upload = 1
    machine.requestSilentUpload()
    await runSilentUpload()
    expect(machine.isSilentUploading()).toBe(false)
    expect(drive.uploads).toHaveLength(0)
    expect(drive.archiveExists).toBe(false)
    clock.now += UPLOAD_DEBOUNCE_TIME
    expect(machine.requestSilentUpload()).toBe('started')
    await runSilentUpload()
    expect(drive.uploads).toHaveLength(1)
  })

  it('two requests in one turn start one upload', async () => {
    expect([machine.requestSilentUpload(), machine.requestSilentUpload()]).toEqual([
      'started',
      'running',
    ])
    await runSilentUpload()
    expect(drive.events.filter((event) => event === 'pack')).toHaveLength(1)
  })
})

describe('the submission', () => {
  it('is taken once: a second end signal or a manual submission during it is refused', () => {
    expect(machine.claimSubmission()).toBe(true)
    expect(machine.isSubmitting()).toBe(true)
    expect(machine.claimSubmission()).toBe(false)
    expect(machine.claimSubmission()).toBe(false)
  })

  it('stays taken after it reached the result page', async () => {
    machine.claimSubmission()
    await machine.handIn()
    machine.finishSubmission()
    expect(machine.claimSubmission()).toBe(false)
    expect(machine.requestSilentUpload()).toBe('submitting')
  })

  it('flushes choices and judges the database before packing, uploads once, ends the attempt, then removes', async () => {
    machine.claimSubmission()
    await expect(machine.handIn()).resolves.toEqual({ ok: true, uploaded: true })
    expect(drive.events).toEqual(['flush', 'judge', 'pack', 'read', 'upload', 'stop', 'remove'])
    expect(drive.handedIn).toBe(ROOT)
  })

  it('hands nothing in for a workspace that holds nothing, and records it as handed in', async () => {
    drive.holdsWork = false
    machine.claimSubmission()
    await expect(machine.handIn()).resolves.toEqual({ ok: true, uploaded: false })
    expect(drive.events).toEqual(['flush', 'stop'])
    expect(drive.handedIn).toBe(ROOT)
  })

  it.each([
    ['a workspace with files', true],
    ['a workspace that looks empty', false],
  ])('with the judge down, unsaved choices fail the hand-in of %s; the retry hands them in', async (_case, holdsWork) => {
    drive.holdsWork = holdsWork
    drive.unsavedChoices = 2
    drive.judgeDown = true
    machine.claimSubmission()
    const failed = await machine.handIn()
    expect(failed).toMatchObject({ ok: false, error: { stage: 'choices' } })
    expect(!failed.ok && failed.error.message).toBe('保存选择题答案失败: 2 道选择题的答案未能保存到本机评分服务')
    // Nothing packed, nothing handed in, the attempt not ended: the student is offered "重试".
    expect(drive.events).toEqual(['flush'])
    expect(drive.handedIn).toBeNull()
    expect(machine.isSubmitting()).toBe(true)

    drive.events = []
    drive.judgeDown = false
    drive.holdsWork = true
    await expect(machine.handIn()).resolves.toEqual({ ok: true, uploaded: true })
    expect(drive.events).toEqual(['flush', 'judge', 'pack', 'read', 'upload', 'stop', 'remove'])
    expect(drive.handedIn).toBe(ROOT)
  })

  it('a re-send that throws fails the hand-in at the choices step', async () => {
    const ports = drive.ports(clock)
    const failing = createSubmissionMachine({
      ...ports,
      flushPendingChoices: () => Promise.reject(new Error('connect ECONNREFUSED 127.0.0.1:48082')),
    })
    failing.claimSubmission()
    await expect(failing.handIn()).resolves.toMatchObject({
      ok: false,
      error: { stage: 'choices', message: '保存选择题答案失败: connect ECONNREFUSED 127.0.0.1:48082' },
    })
    expect(drive.handedIn).toBeNull()
  })

  it('a failed end of the attempt is logged; the confirmed hand-in stands', async () => {
    const logged: unknown[][] = []
    const ports = drive.ports(clock)
    const machineWithFailingEnd = createSubmissionMachine({
      ...ports,
      endAttempt: () => Promise.reject(new Error('Network Error')),
      logError: (...parts) => void logged.push(parts),
    })
    machineWithFailingEnd.claimSubmission()
    await expect(machineWithFailingEnd.handIn()).resolves.toEqual({ ok: true, uploaded: true })
    expect(drive.handedIn).toBe(ROOT)
    expect(logged).toEqual([['通知服务器结束考试失败:', new Error('Network Error')]])
  })

  it('blocks silent uploads while it runs', () => {
    machine.claimSubmission()
    expect(machine.requestSilentUpload()).toBe('submitting')
  })

  it('an end signal during a silent upload waits for it: never two packs, never a removal under a reader', async () => {
    const upload = deferred()
    drive.gates.upload = upload.promise
    machine.requestSilentUpload()
    await vi.advanceTimersByTimeAsync(0)
    expect(drive.events).toEqual(['pack', 'read', 'upload'])
    // upload and endStatus in one push: the upload was accepted, then the end signal comes.
    expect(machine.claimSubmission()).toBe(true)
    const handIn = machine.handIn()
    await vi.advanceTimersByTimeAsync(0)
    expect(drive.events).toEqual(['pack', 'read', 'upload'])
    delete drive.gates.upload
    upload.release()
    await expect(handIn).resolves.toEqual({ ok: true, uploaded: true })
    expect(drive.maxPacksInFlight).toBe(1)
    // The silent upload's own removal came before the submission packed again.
    expect(drive.events).toEqual([
      'pack', 'read', 'upload', 'ping', 'remove',
      'flush', 'judge', 'pack', 'read', 'upload', 'stop', 'remove',
    ])
  })

  it('an end signal before the accepted silent upload started cancels it: one archive, uploaded once', async () => {
    expect(machine.requestSilentUpload()).toBe('started')
    expect(machine.claimSubmission()).toBe(true)
    await vi.runAllTimersAsync()
    await expect(machine.handIn()).resolves.toEqual({ ok: true, uploaded: true })
    expect(drive.events).toEqual(['flush', 'judge', 'pack', 'read', 'upload', 'stop', 'remove'])
    expect(drive.uploads).toHaveLength(1)
  })

  it('a silent upload packing when the submission comes stops after the pack', async () => {
    const pack = deferred()
    drive.gates.pack = pack.promise
    machine.requestSilentUpload()
    await vi.advanceTimersByTimeAsync(0)
    machine.claimSubmission()
    const handIn = machine.handIn()
    delete drive.gates.pack
    pack.release()
    await expect(handIn).resolves.toMatchObject({ ok: true })
    expect(drive.events).toEqual(['pack', 'remove', 'flush', 'judge', 'pack', 'read', 'upload', 'stop', 'remove'])
    expect(drive.uploads).toHaveLength(1)
  })

  it.each([
    ['pack', ['flush', 'judge', 'pack']],
    ['read', ['flush', 'judge', 'pack', 'read']],
    ['upload', ['flush', 'judge', 'pack', 'read', 'upload']],
  ] as const)('a failed %s keeps the archive and the submission and ends no attempt; the retry hands it in', async (stage, steps) => {
    drive.failures[stage] = 1
    machine.claimSubmission()
    const failed = await machine.handIn()
    expect(failed.ok).toBe(false)
    expect(!failed.ok && failed.error).toBeInstanceOf(HandInStepError)
    expect(!failed.ok && failed.error.stage).toBe(stage)
    expect(drive.events).toEqual(steps)
    expect(drive.archiveExists).toBe(stage !== 'pack')
    expect(drive.handedIn).toBeNull()
    expect(machine.isSubmitting()).toBe(true)
    expect(machine.claimSubmission()).toBe(false)

    drive.events = []
    await expect(machine.handIn()).resolves.toEqual({ ok: true, uploaded: true })
    expect(drive.uploads).toHaveLength(1)
    expect(drive.handedIn).toBe(ROOT)
    expect(drive.events.slice(-3)).toEqual(['upload', 'stop', 'remove'])
  })

  it('names the failed step in its message', () => {
    expect(new HandInStepError('upload', new Error('Request failed with status code 500')).message).toBe(
      '上传答卷失败: Request failed with status code 500',
    )
  })

  it('a disposed page takes no more uploads or submissions', async () => {
    machine.dispose()
    expect(machine.requestSilentUpload()).toBe('submitting')
    expect(machine.claimSubmission()).toBe(false)
  })
})

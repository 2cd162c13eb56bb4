// Sign-in rewards must give something: points, experience or both. Each of the two fields carries
// the check; when one passes it re-checks the other once so that both marks clear together, and
// that re-check does not bounce back.

export const AWARD_MESSAGE = '奖励积分与奖励经验至少配置一个'

type AwardField = 'point' | 'experience'

export interface AwardValues {
  point?: number | null
  experience?: number | null
}

const given = (value: number | null | undefined): boolean => value !== undefined && value !== null && value !== 0

/** True when the reward gives neither points nor experience. */
export function awardMissing(values: AwardValues): boolean {
  return !given(values.point) && !given(values.experience)
}

type Callback = (error?: Error) => void

/**
 * Validators of the two fields. `read` gives the form's values, `revalidate` validates one field
 * of the form again (the form's validateField).
 */
export function awardValidators(read: () => AwardValues, revalidate: (field: AwardField) => Promise<unknown> | void) {
  let rechecking = false
  const validatorOf =
    (own: AwardField) =>
    (_rule: unknown, _value: unknown, callback: Callback): void => {
      if (awardMissing(read())) {
        callback(new Error(AWARD_MESSAGE))
        return
      }
      callback()
      if (rechecking) return
      rechecking = true
      const other: AwardField = own === 'point' ? 'experience' : 'point'
      void Promise.resolve(revalidate(other))
        // A failing re-check shows its own mark; nothing more to do with it here.
        .catch(() => undefined)
        .finally(() => {
          rechecking = false
        })
    }
  return { point: validatorOf('point'), experience: validatorOf('experience') }
}

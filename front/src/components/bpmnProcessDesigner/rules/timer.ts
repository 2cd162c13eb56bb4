// The timer of a user task's timeout: "PT" + n + unit, or "R" + count + "/PT" + n + unit.
import { TimeUnitType, TIME_UNIT_LETTER } from '@/components/SimpleProcessDesignerV2/src/consts'

export interface TimeoutTimer {
  amount: number
  unit: TimeUnitType
  /** Reminders in all; more than one makes the timer a cycle. */
  count: number
}

export interface TimerText {
  kind: 'timeDuration' | 'timeCycle'
  text: string
}

export function encodeTimeoutTimer({ amount, unit, count }: TimeoutTimer): TimerText {
  const duration = `PT${amount}${TIME_UNIT_LETTER[unit]}`
  return count > 1 ? { kind: 'timeCycle', text: `R${count}/${duration}` } : { kind: 'timeDuration', text: duration }
}

function unitOfLetter(letter: string): TimeUnitType {
  const found = (Object.entries(TIME_UNIT_LETTER) as [string, string][]).find(([, value]) => value === letter)
  return found ? (Number(found[0]) as TimeUnitType) : TimeUnitType.HOUR
}

/** Reads a timer written by the rule above; undefined when the text is not of that form. */
export function decodeTimeoutTimer(text: string | undefined): TimeoutTimer | undefined {
  const match = /^(?:R(\d+)\/)?PT(\d+)([A-Z])$/.exec((text ?? '').trim())
  if (!match) return undefined
  return { count: match[1] === undefined ? 1 : Number(match[1]), amount: Number(match[2]), unit: unitOfLetter(match[3] ?? '') }
}

/** The amount a unit change starts from. */
export const DEFAULT_AMOUNT_OF_UNIT: Readonly<Record<TimeUnitType, number>> = {
  [TimeUnitType.MINUTE]: 60,
  [TimeUnitType.HOUR]: 6,
  [TimeUnitType.DAY]: 1,
}

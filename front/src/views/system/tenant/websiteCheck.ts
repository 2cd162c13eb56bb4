// The connection check of a school's bound address: the answer and when it was made.

const pad = (value: number) => String(value).padStart(2, '0')

/** The local time as hh:mm:ss AM|PM: the hour modulo 12 with 0 shown as 12, PM from 12:00 on. */
export function checkTimeText(at: Date): string {
  const hours = at.getHours()
  const hour12 = hours % 12 === 0 ? 12 : hours % 12
  return `${pad(hour12)}:${pad(at.getMinutes())}:${pad(at.getSeconds())} ${hours >= 12 ? 'PM' : 'AM'}`
}

/** The cell text of a check: the answer, a blank and the time it came. */
export function websiteStatusText(answer: string, at: Date): string {
  return `${answer} ${checkTimeText(at)}`
}

/** How strong the connection is, by the server's answer: "强" good, "弱" weak, anything else failed. */
export type CheckLevel = 'success' | 'warning' | 'error'

export function checkLevel(answer: string): CheckLevel {
  if (answer === '强') return 'success'
  if (answer === '弱') return 'warning'
  return 'error'
}

/**
 * Whether an address can go out as one path segment: "." and ".." are path steps that the
 * browser resolves even when encoded, and an empty one names no school.
 */
export function isCheckableWebsite(website: string | undefined | null): website is string {
  return typeof website === 'string' && website !== '' && website !== '.' && website !== '..'
}

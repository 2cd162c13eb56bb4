// The code a student types before a final or destructive step (handing in, "重答").

/** A random whole number from 1000 to 9999, as text. */
export function generateRandomCode(random: () => number = Math.random): string {
  return String(1000 + Math.floor(random() * 9000))
}

/** A change of points or experience as its tag shows it: " +20" when gained, "-20" otherwise. */
export function signedAmount(value: number): string {
  return value > 0 ? ` +${value}` : String(value)
}

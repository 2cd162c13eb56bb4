/** A day of the sign-in cycle as the lists show it. */
export function dayText(day: number | undefined): string {
  return `第 ${day ?? ''} 天`
}

/**
 * The checked departments after a check in a picker that holds one department only: the one just
 * checked when it is among them (so that another department can always be chosen), else the last.
 */
export function singleChoice(checkedKeys: readonly number[], clicked: number): number[] {
  if (checkedKeys.length <= 1) return [...checkedKeys]
  return checkedKeys.includes(clicked) ? [clicked] : [checkedKeys[checkedKeys.length - 1]!]
}

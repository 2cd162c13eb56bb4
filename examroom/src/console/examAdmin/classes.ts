/**
 * The classes of the schools' students. The student records carry no class of their own; the
 * console groups them by these names (the candidates step's class filter and columns).
 */

const CLASS_OF_STUDENT: ReadonlyMap<number, string> = new Map([
  [101, '2024级计算机应用1班'],
  [102, '2024级计算机应用1班'],
  [103, '2024级软件技术2班'],
  [201, '2024级调考班'],
]);

/** The class of a student, or "" when the student has none. */
export function classOf(studentId: number): string {
  return CLASS_OF_STUDENT.get(studentId) ?? '';
}

/** The class names of the given students, each once, in order of first appearance. */
export function classNames(studentIds: readonly number[]): string[] {
  return [...new Set(studentIds.map(classOf).filter((name) => name !== ''))];
}

/** The app title as the sign-in pages show it: "exam_console" reads "examConsole". */
export function underscoreToCamel(text: string): string {
  return text.replace(/_(\w)/g, (_match, letter: string) => letter.toUpperCase())
}

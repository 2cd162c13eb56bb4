/** The number of a row: from 1 on each page, or across pages with `reserveIndex`. */
export function rowNumber(index: number, reserveIndex: boolean, currentPage: number, pageSize: number): number {
  return reserveIndex ? (currentPage - 1) * pageSize + index + 1 : index + 1
}

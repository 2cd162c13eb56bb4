// The exam-page figures as a table on the console and as JSON for machines.

import { mkdir, writeFile } from 'node:fs/promises'
import { join } from 'node:path'

export const MB = 1024 * 1024

/** The `p`-th percentile (0–100) of `samples`, interpolated between the two nearest ranks. */
export function percentile(samples, p) {
  if (samples.length === 0) throw new Error('no samples')
  const sorted = [...samples].sort((a, b) => a - b)
  const rank = (p / 100) * (sorted.length - 1)
  const low = Math.floor(rank)
  const high = Math.ceil(rank)
  return sorted[low] + (sorted[high] - sorted[low]) * (rank - low)
}

const round = (value, digits = 2) => Math.round(value * 10 ** digits) / 10 ** digits

/** Median and 95th percentile of each figure of a list of switch timings. */
export function switchSummary(timings) {
  const summary = { samples: timings.length }
  for (const figure of Object.keys(timings[0])) {
    const values = timings.map((timing) => timing[figure])
    summary[figure] = { median: round(percentile(values, 50)), p95: round(percentile(values, 95)) }
  }
  return summary
}

/** A plain-text table: the first column left-aligned, the others right-aligned. */
export function table(headings, rows) {
  const cells = [headings, ...rows].map((row) => row.map(String))
  const widths = headings.map((_, column) => Math.max(...cells.map((row) => row[column].length)))
  const line = (row) => row.map((cell, column) => (column === 0 ? cell.padEnd(widths[column]) : cell.padStart(widths[column]))).join('  ')
  return [line(cells[0]), widths.map((width) => '-'.repeat(width)).join('  '), ...cells.slice(1).map(line)].join('\n')
}

const ratioText = (value, baseline) => (baseline > 0 ? `${round(value / baseline)} ×` : '—')

export function printSwitchTable(result) {
  const rows = []
  for (const [kind, big] of Object.entries(result.large.kinds)) {
    const small = result.small.kinds[kind]
    rows.push([
      kind,
      big.switchMs.median,
      big.switchMs.p95,
      small.switchMs.median,
      small.switchMs.p95,
      ratioText(big.switchMs.median, small.switchMs.median),
      `${big.updateMs.median} / ${big.layoutMs.median}`,
    ])
  }
  const head = [
    'switch (ms)',
    `${result.large.questions} q median`,
    `${result.large.questions} q p95`,
    `${result.small.questions} q median`,
    `${result.small.questions} q p95`,
    'ratio (median)',
    `${result.large.questions} q update / layout median`,
  ]
  console.log(table(head, rows))
}

export function printHeapTable(result) {
  const mb = (bytes) => round(bytes / MB)
  const rows = result.pages.map((page) => [
    `${page.questions}-question paper`,
    mb(page.after.early.jsHeapUsedBytes),
    mb(page.after.late.jsHeapUsedBytes),
    mb(page.growthBytes),
    `${page.after.early.domNodes} → ${page.after.late.domNodes}`,
    `${page.after.early.jsEventListeners} → ${page.after.late.jsEventListeners}`,
  ])
  const head = [
    'JS heap (MB)',
    `after ${result.early} pushes`,
    `after ${result.late} pushes`,
    'growth',
    'DOM nodes',
    'listeners',
  ]
  console.log(table(head, rows))
}

export async function writeResult(outDir, name, result) {
  await mkdir(outDir, { recursive: true })
  const path = join(outDir, name)
  await writeFile(path, `${JSON.stringify(result, null, 2)}\n`)
  return path
}

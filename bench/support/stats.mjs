// Small statistics for the benchmarks: medians of samples and ratios of medians.

export function median(samples) {
  if (samples.length === 0) throw new Error('no samples');
  const sorted = [...samples].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 === 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

/** `value / baseline`, rounded for reading; null when the baseline is zero. */
export function ratio(value, baseline) {
  return baseline === 0 ? null : Math.round((value / baseline) * 1000) / 1000;
}

export const mib = (bytes) => bytes / (1024 * 1024);

/**
 * The median over rounds of `values[i] / baselines[i]`: runs of one round met the same state of
 * the machine, so their ratio cancels much of its drift.
 */
export function pairedRatio(values, baselines) {
  if (values.length !== baselines.length) throw new Error('paired samples must come in equal numbers');
  return Math.round(median(values.map((value, i) => value / baselines[i])) * 1000) / 1000;
}

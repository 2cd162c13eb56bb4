export interface StorageUsage {
  total: string
  used: string
  free: string
  usedPercent: string
}

/** Free space and bar fill of the drive line, each to one decimal. */
export function storageUsage(totalGb: number, usedGb: number): StorageUsage {
  return {
    total: totalGb.toFixed(1),
    used: usedGb.toFixed(1),
    free: (totalGb - usedGb).toFixed(1),
    usedPercent: ((usedGb / totalGb) * 100).toFixed(1),
  }
}

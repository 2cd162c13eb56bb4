// Pieces every CRM statistics chart shares.

/** The toolbox button that saves the chart as a picture named after it. */
export function saveAsImage(name: string) {
  return { feature: { saveAsImage: { show: true, name } } }
}

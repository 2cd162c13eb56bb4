/** A list page whose query carries the scene ("1" mine, "2" where I am a member, "3" my subordinates'). */
export interface ScenePage {
  handleQuery: () => Promise<void>
  queryParams: Record<string, unknown>
}

/** Lists the scene from page 1. */
export function showScene(page: ScenePage, sceneType: string | number): Promise<void> {
  page.queryParams.sceneType = String(sceneType)
  return page.handleQuery()
}

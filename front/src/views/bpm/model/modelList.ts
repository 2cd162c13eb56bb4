// The model list's rules: one group per category, who a model is visible to, who may change it.
import type { CategoryVO } from '@/api/bpm/category'
import type { ModelVO } from '@/api/bpm/model'

/** A model as a table row (a type alias, so the table takes it as a record). */
export type ModelRow = { [K in keyof ModelVO]: ModelVO[K] }

export interface CategoryGroup extends CategoryVO {
  modelList: ModelRow[]
}

/** One group per category, in the categories' order, with the models named by its category (empty ones too). */
export function groupModels(categories: readonly CategoryVO[], models: readonly ModelVO[]): CategoryGroup[] {
  return categories.map((category) => ({
    ...category,
    modelList: models.filter((model) => model.categoryName === category.name),
  }))
}

export interface VisibleScope {
  text: string
  /** Every name, when the text names only the first. */
  tooltip?: string
}

interface NamedUsers {
  startUsers?: ReadonlyArray<{ nickname: string }> | null
  startDepts?: ReadonlyArray<{ name: string }> | null
}

/** The "可见范围" text of a model or definition: everybody, one name, or the first name and a count. */
export function visibleScope({ startUsers, startDepts }: NamedUsers): VisibleScope {
  const users = startUsers ?? []
  const depts = startDepts ?? []
  const [firstUser] = users
  const [firstDept] = depts
  if (!firstUser && !firstDept) return { text: '全部可见' }
  if (firstUser && users.length === 1) return { text: firstUser.nickname }
  if (firstDept && depts.length === 1) return { text: firstDept.name }
  if (firstDept) {
    return { text: `${firstDept.name}等 ${depts.length} 个部门可见`, tooltip: depts.map((d) => d.name).join('、') }
  }
  return { text: `${firstUser?.nickname ?? ''}等 ${users.length} 人可见`, tooltip: users.map((u) => u.nickname).join('、') }
}

/** Only a model's managers may change, deploy, suspend, clean or delete it. */
export function isModelManager(model: Pick<ModelVO, 'managerUserIds'>, userId: number | string | undefined): boolean {
  if (userId === undefined) return false
  return (model.managerUserIds ?? []).some((id) => String(id) === String(userId))
}

/** The models in their new order after a row moved from `from` to `to`. */
export function moveModel<T>(list: readonly T[], from: number, to: number): T[] {
  const moved = [...list]
  const [item] = moved.splice(from, 1)
  if (item !== undefined) moved.splice(to, 0, item)
  return moved
}

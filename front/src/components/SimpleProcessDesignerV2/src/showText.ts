// The summary texts a node shows once its drawer is saved; an empty text means "not configured".
import type { CandidateParamParts, Id } from './candidateParam'
import type {
  ApproveType} from './consts';
import {
  APPROVE_TYPE,
  CandidateStrategy,
  COMPARISON_OPERATORS,
  ConditionType,
  DelayTypeEnum,
  optionLabel,
  TIME_UNIT_LETTER,
  TIME_UNIT_TYPES,
  TimeUnitType,
  TriggerTypeEnum,
  type ConditionGroups,
  type ConditionSetting,
  type FormField,
  type RouterSetting,
  type TriggerSetting,
} from './consts'

export interface NamedRecord {
  id: Id
  name?: string
  nickname?: string
}

/** The option lists the approver summary names ids from. */
export interface ApproverLookups {
  userList: NamedRecord[]
  roleList: NamedRecord[]
  deptList: NamedRecord[]
  postList: NamedRecord[]
  userGroupList: NamedRecord[]
  formFields: FormField[]
}

function namesOf(ids: Id[], list: NamedRecord[], key: 'name' | 'nickname' = 'name'): string {
  return ids
    .map((id) => list.find((item) => String(item.id) === String(id)))
    .filter((item): item is NamedRecord => item !== undefined)
    .map((item) => item[key] ?? '')
    .join(',')
}

export function approverShowText(strategy: CandidateStrategy | undefined, parts: CandidateParamParts, lookups: ApproverLookups): string {
  switch (strategy) {
    case CandidateStrategy.USER:
      return '指定成员：' + namesOf(parts.ids, lookups.userList, 'nickname')
    case CandidateStrategy.ROLE:
      return '指定角色：' + namesOf(parts.ids, lookups.roleList)
    case CandidateStrategy.DEPT_MEMBER:
      return '部门成员：' + namesOf(parts.ids, lookups.deptList)
    case CandidateStrategy.DEPT_LEADER:
      return '部门的负责人：' + namesOf(parts.ids, lookups.deptList)
    case CandidateStrategy.MULTI_LEVEL_DEPT_LEADER:
      return '多级部门的负责人：' + namesOf(parts.ids, lookups.deptList)
    case CandidateStrategy.POST:
      return '指定岗位: ' + namesOf(parts.ids, lookups.postList)
    case CandidateStrategy.USER_GROUP:
      return '指定用户组: ' + namesOf(parts.ids, lookups.userGroupList)
    case CandidateStrategy.FORM_USER: {
      const field = lookups.formFields.find((item) => item.field === parts.field)
      return '表单用户：' + (field?.title ?? parts.field)
    }
    case CandidateStrategy.FORM_DEPT_LEADER:
      return '表单内部门负责人'
    case CandidateStrategy.APPROVE_USER_SELECT:
      return '审批人自选'
    case CandidateStrategy.START_USER_SELECT:
      return '发起人自选'
    case CandidateStrategy.START_USER:
      return '发起人自己'
    case CandidateStrategy.START_USER_DEPT_LEADER:
      return '发起人的部门负责人'
    case CandidateStrategy.START_USER_MULTI_LEVEL_DEPT_LEADER:
      return '发起人连续部门负责人'
    case CandidateStrategy.EXPRESSION:
      return '流程表达式：' + parts.expression
    default:
      return ''
  }
}

/** The summary of an automatic user task: the approval type's label. */
export function approveTypeShowText(type: ApproveType): string {
  return optionLabel(APPROVE_TYPE, type)
}

const joiner = (and: boolean) => (and ? ' 且 ' : ' 或 ')

/** The rule groups as text, or '' when a rule has an empty side. */
export function conditionGroupsShowText(groups: ConditionGroups | undefined, fields: FormField[]): string {
  if (!groups || groups.conditions.length === 0) return ''
  const parts: string[] = []
  for (const group of groups.conditions) {
    if (group.rules.length === 0) return ''
    const rules: string[] = []
    for (const rule of group.rules) {
      if (!rule.leftSide || rule.rightSide === '' || rule.rightSide === undefined || rule.rightSide === null) return ''
      const title = fields.find((field) => field.field === rule.leftSide)?.title ?? rule.leftSide
      rules.push(`${title} ${optionLabel(COMPARISON_OPERATORS, rule.opCode)} ${rule.rightSide}`)
    }
    parts.push('(' + rules.join(joiner(group.and)) + ' ) ')
  }
  return parts.join(joiner(groups.and))
}

export function conditionShowText(setting: Pick<ConditionSetting, 'conditionType' | 'conditionExpression' | 'conditionGroups'>, fields: FormField[]): string {
  if (setting.conditionType === ConditionType.EXPRESSION) {
    return setting.conditionExpression ? '表达式：' + setting.conditionExpression : ''
  }
  if (setting.conditionType === ConditionType.RULE) return conditionGroupsShowText(setting.conditionGroups, fields)
  return ''
}

/** "PT" + n + unit letter; any letter other than M, H, D reads as hours. */
export function parseDuration(text: string | undefined): { count: number; unit: TimeUnitType } {
  const match = /^PT(\d+)([A-Z]?)$/.exec(text ?? '')
  if (!match) return { count: 1, unit: TimeUnitType.HOUR }
  const unit = match[2] === 'M' ? TimeUnitType.MINUTE : match[2] === 'D' ? TimeUnitType.DAY : TimeUnitType.HOUR
  return { count: Number(match[1]), unit }
}

export function formatDuration(count: number, unit: TimeUnitType): string {
  return `PT${count}${TIME_UNIT_LETTER[unit] ?? 'H'}`
}

export function delayShowText(setting: { delayType: DelayTypeEnum; delayTime: string }): string {
  if (!setting.delayTime) return ''
  if (setting.delayType === DelayTypeEnum.FIXED_DATE_TIME) return '延迟至' + setting.delayTime.replace('T', ' ')
  const { count, unit } = parseDuration(setting.delayTime)
  return `延迟${count}${optionLabel(TIME_UNIT_TYPES, unit)}`
}

export function routerShowText(groups: RouterSetting[]): string {
  return `${groups.length}条路由分支`
}

export function triggerShowText(setting: TriggerSetting): string {
  switch (setting.type) {
    case TriggerTypeEnum.HTTP_REQUEST:
    case TriggerTypeEnum.HTTP_CALLBACK:
      return setting.httpRequestSetting?.url ?? ''
    case TriggerTypeEnum.FORM_UPDATE:
      return '修改表单数据'
    case TriggerTypeEnum.FORM_DELETE:
      return '删除表单数据'
    default:
      return ''
  }
}

export function childProcessShowText(modelName: string): string {
  return '调用子流程：' + modelName
}

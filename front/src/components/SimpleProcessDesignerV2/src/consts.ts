// Records and enumerations of the simple process node tree, shared by the designer, the drawers,
// the viewer and the workflow pages. Option lists are in the order the designer shows them.

export interface Option<T> {
  label: string
  value: T
}

export enum NodeType {
  END_EVENT_NODE = 1,
  START_USER_NODE = 10,
  USER_TASK_NODE = 11,
  COPY_TASK_NODE = 12,
  TRANSACTOR_NODE = 13,
  DELAY_TIMER_NODE = 14,
  TRIGGER_NODE = 15,
  CHILD_PROCESS_NODE = 20,
  CONDITION_NODE = 50,
  CONDITION_BRANCH_NODE = 51,
  PARALLEL_BRANCH_NODE = 52,
  INCLUSIVE_BRANCH_NODE = 53,
  ROUTER_BRANCH_NODE = 54,
}

export const NODE_DEFAULT_NAME: Readonly<Record<NodeType, string>> = {
  [NodeType.END_EVENT_NODE]: '结束',
  [NodeType.START_USER_NODE]: '发起人',
  [NodeType.USER_TASK_NODE]: '审批人',
  [NodeType.COPY_TASK_NODE]: '抄送人',
  [NodeType.TRANSACTOR_NODE]: '办理人',
  [NodeType.DELAY_TIMER_NODE]: '延迟器',
  [NodeType.TRIGGER_NODE]: '触发器',
  [NodeType.CHILD_PROCESS_NODE]: '子流程',
  [NodeType.CONDITION_NODE]: '条件',
  [NodeType.CONDITION_BRANCH_NODE]: '条件分支',
  [NodeType.PARALLEL_BRANCH_NODE]: '并行分支',
  [NodeType.INCLUSIVE_BRANCH_NODE]: '包容分支',
  [NodeType.ROUTER_BRANCH_NODE]: '路由分支',
}

/** The prompt a node shows while it is not configured. */
export const NODE_DEFAULT_TEXT: Readonly<Partial<Record<NodeType, string>>> = {
  [NodeType.START_USER_NODE]: '请设置发起人',
  [NodeType.USER_TASK_NODE]: '请配置审批人',
  [NodeType.COPY_TASK_NODE]: '请配置抄送人',
  [NodeType.TRANSACTOR_NODE]: '请设置办理人',
  [NodeType.DELAY_TIMER_NODE]: '请设置延迟器',
  [NodeType.TRIGGER_NODE]: '请设置触发器',
  [NodeType.CHILD_PROCESS_NODE]: '请设置子流程',
  [NodeType.CONDITION_NODE]: '请设置条件',
  [NodeType.ROUTER_BRANCH_NODE]: '请设置路由节点',
}

export const BRANCH_NODE_TYPES: readonly NodeType[] = [
  NodeType.CONDITION_BRANCH_NODE,
  NodeType.PARALLEL_BRANCH_NODE,
  NodeType.INCLUSIVE_BRANCH_NODE,
]

export enum CandidateStrategy {
  ROLE = 10,
  DEPT_MEMBER = 20,
  DEPT_LEADER = 21,
  POST = 22,
  MULTI_LEVEL_DEPT_LEADER = 23,
  USER = 30,
  APPROVE_USER_SELECT = 34,
  START_USER_SELECT = 35,
  START_USER = 36,
  START_USER_DEPT_LEADER = 37,
  START_USER_MULTI_LEVEL_DEPT_LEADER = 38,
  USER_GROUP = 40,
  FORM_USER = 50,
  FORM_DEPT_LEADER = 51,
  EXPRESSION = 60,
}

export const CANDIDATE_STRATEGY: readonly Option<CandidateStrategy>[] = [
  { label: '指定成员', value: CandidateStrategy.USER },
  { label: '指定角色', value: CandidateStrategy.ROLE },
  { label: '指定岗位', value: CandidateStrategy.POST },
  { label: '部门成员', value: CandidateStrategy.DEPT_MEMBER },
  { label: '部门负责人', value: CandidateStrategy.DEPT_LEADER },
  { label: '连续多级部门负责人', value: CandidateStrategy.MULTI_LEVEL_DEPT_LEADER },
  { label: '发起人自选', value: CandidateStrategy.START_USER_SELECT },
  { label: '审批人自选', value: CandidateStrategy.APPROVE_USER_SELECT },
  { label: '发起人本人', value: CandidateStrategy.START_USER },
  { label: '发起人部门负责人', value: CandidateStrategy.START_USER_DEPT_LEADER },
  { label: '发起人连续部门负责人', value: CandidateStrategy.START_USER_MULTI_LEVEL_DEPT_LEADER },
  { label: '用户组', value: CandidateStrategy.USER_GROUP },
  { label: '表单内用户字段', value: CandidateStrategy.FORM_USER },
  { label: '表单内部门负责人', value: CandidateStrategy.FORM_DEPT_LEADER },
  { label: '流程表达式', value: CandidateStrategy.EXPRESSION },
]

export const MULTI_LEVEL_DEPT: readonly Option<number>[] = Array.from({ length: 15 }, (_, index) => ({
  label: `第 ${index + 1} 级部门`,
  value: index + 1,
}))

export enum ApproveMethodType {
  RANDOM_SELECT_ONE_APPROVE = 1,
  APPROVE_BY_RATIO = 2,
  ANY_APPROVE = 3,
  SEQUENTIAL_APPROVE = 4,
}

export const APPROVE_METHODS: readonly Option<ApproveMethodType>[] = [
  { label: '按顺序依次审批', value: ApproveMethodType.SEQUENTIAL_APPROVE },
  { label: '会签（可同时审批，至少 % 人必须审批通过）', value: ApproveMethodType.APPROVE_BY_RATIO },
  { label: '或签(可同时审批，有一人通过即可)', value: ApproveMethodType.ANY_APPROVE },
  { label: '随机挑选一人审批', value: ApproveMethodType.RANDOM_SELECT_ONE_APPROVE },
]

export enum ApproveType {
  USER = 1,
  AUTO_APPROVE = 2,
  AUTO_REJECT = 3,
}

export const APPROVE_TYPE: readonly Option<ApproveType>[] = [
  { label: '人工审批', value: ApproveType.USER },
  { label: '自动通过', value: ApproveType.AUTO_APPROVE },
  { label: '自动拒绝', value: ApproveType.AUTO_REJECT },
]

export enum RejectHandlerType {
  FINISH_PROCESS = 1,
  RETURN_USER_TASK = 2,
}

export const REJECT_HANDLER_TYPES: readonly Option<RejectHandlerType>[] = [
  { label: '终止流程', value: RejectHandlerType.FINISH_PROCESS },
  { label: '驳回到指定节点', value: RejectHandlerType.RETURN_USER_TASK },
]

export enum AssignEmptyHandlerType {
  APPROVE = 1,
  REJECT = 2,
  ASSIGN_USER = 3,
  ASSIGN_ADMIN = 4,
}

export const ASSIGN_EMPTY_HANDLER_TYPES: readonly Option<AssignEmptyHandlerType>[] = [
  { label: '自动通过', value: AssignEmptyHandlerType.APPROVE },
  { label: '自动拒绝', value: AssignEmptyHandlerType.REJECT },
  { label: '指定成员审批', value: AssignEmptyHandlerType.ASSIGN_USER },
  { label: '转交给流程管理员', value: AssignEmptyHandlerType.ASSIGN_ADMIN },
]

export enum AssignStartUserHandlerType {
  START_USER_AUDIT = 1,
  SKIP = 2,
  ASSIGN_DEPT_LEADER = 3,
}

export const ASSIGN_START_USER_HANDLER_TYPES: readonly Option<AssignStartUserHandlerType>[] = [
  { label: '由发起人对自己审批', value: AssignStartUserHandlerType.START_USER_AUDIT },
  { label: '自动跳过', value: AssignStartUserHandlerType.SKIP },
  { label: '转交给部门负责人审批', value: AssignStartUserHandlerType.ASSIGN_DEPT_LEADER },
]

export enum TimeoutHandlerType {
  REMINDER = 1,
  APPROVE = 2,
  REJECT = 3,
}

export const TIMEOUT_HANDLER_TYPES: readonly Option<TimeoutHandlerType>[] = [
  { label: '自动提醒', value: TimeoutHandlerType.REMINDER },
  { label: '自动同意', value: TimeoutHandlerType.APPROVE },
  { label: '自动拒绝', value: TimeoutHandlerType.REJECT },
]

export enum TimeUnitType {
  MINUTE = 1,
  HOUR = 2,
  DAY = 3,
}

export const TIME_UNIT_TYPES: readonly Option<TimeUnitType>[] = [
  { label: '分钟', value: TimeUnitType.MINUTE },
  { label: '小时', value: TimeUnitType.HOUR },
  { label: '天', value: TimeUnitType.DAY },
]

export const TIME_UNIT_LETTER: Readonly<Record<TimeUnitType, string>> = {
  [TimeUnitType.MINUTE]: 'M',
  [TimeUnitType.HOUR]: 'H',
  [TimeUnitType.DAY]: 'D',
}

export enum ConditionType {
  EXPRESSION = 1,
  RULE = 2,
}

export const CONDITION_CONFIG_TYPES: readonly Option<ConditionType>[] = [
  { label: '条件规则', value: ConditionType.RULE },
  { label: '条件表达式', value: ConditionType.EXPRESSION },
]

export enum FieldPermissionType {
  READ = '1',
  WRITE = '2',
  NONE = '3',
}

export enum OperationButtonType {
  APPROVE = 1,
  REJECT = 2,
  TRANSFER = 3,
  DELEGATE = 4,
  ADD_SIGN = 5,
  RETURN = 6,
  COPY = 7,
}

export const OPERATION_BUTTON_NAME: Readonly<Record<OperationButtonType, string>> = {
  [OperationButtonType.APPROVE]: '通过',
  [OperationButtonType.REJECT]: '拒绝',
  [OperationButtonType.TRANSFER]: '转办',
  [OperationButtonType.DELEGATE]: '委派',
  [OperationButtonType.ADD_SIGN]: '加签',
  [OperationButtonType.RETURN]: '退回',
  [OperationButtonType.COPY]: '抄送',
}

export enum DelayTypeEnum {
  FIXED_TIME_DURATION = 1,
  FIXED_DATE_TIME = 2,
}

export const DELAY_TYPE: readonly Option<DelayTypeEnum>[] = [
  { label: '固定时长', value: DelayTypeEnum.FIXED_TIME_DURATION },
  { label: '固定日期', value: DelayTypeEnum.FIXED_DATE_TIME },
]

export enum TriggerTypeEnum {
  HTTP_REQUEST = 1,
  HTTP_CALLBACK = 2,
  FORM_UPDATE = 10,
  FORM_DELETE = 11,
}

export const TRIGGER_TYPES: readonly Option<TriggerTypeEnum>[] = [
  { label: '发送 HTTP 请求', value: TriggerTypeEnum.HTTP_REQUEST },
  { label: '接收 HTTP 回调', value: TriggerTypeEnum.HTTP_CALLBACK },
  { label: '修改表单数据', value: TriggerTypeEnum.FORM_UPDATE },
  { label: '删除表单数据', value: TriggerTypeEnum.FORM_DELETE },
]

export enum BpmHttpRequestParamTypeEnum {
  FIXED_VALUE = 1,
  FROM_FORM = 2,
}

export const BPM_HTTP_REQUEST_PARAM_TYPES: readonly Option<BpmHttpRequestParamTypeEnum>[] = [
  { label: '固定值', value: BpmHttpRequestParamTypeEnum.FIXED_VALUE },
  { label: '表单', value: BpmHttpRequestParamTypeEnum.FROM_FORM },
]

export enum ChildProcessStartUserTypeEnum {
  MAIN_PROCESS_START_USER = 1,
  FROM_FORM = 2,
}

export const CHILD_PROCESS_START_USER_TYPE: readonly Option<ChildProcessStartUserTypeEnum>[] = [
  { label: '同主流程发起人', value: ChildProcessStartUserTypeEnum.MAIN_PROCESS_START_USER },
  { label: '表单', value: ChildProcessStartUserTypeEnum.FROM_FORM },
]

export enum ChildProcessStartUserEmptyTypeEnum {
  MAIN_PROCESS_START_USER = 1,
  CHILD_PROCESS_ADMIN = 2,
  MAIN_PROCESS_ADMIN = 3,
}

export const CHILD_PROCESS_START_USER_EMPTY_TYPE: readonly Option<ChildProcessStartUserEmptyTypeEnum>[] = [
  { label: '同主流程发起人', value: ChildProcessStartUserEmptyTypeEnum.MAIN_PROCESS_START_USER },
  { label: '子流程管理员', value: ChildProcessStartUserEmptyTypeEnum.CHILD_PROCESS_ADMIN },
  { label: '主流程管理员', value: ChildProcessStartUserEmptyTypeEnum.MAIN_PROCESS_ADMIN },
]

export enum ChildProcessMultiInstanceSourceTypeEnum {
  FIXED_QUANTITY = 1,
  NUMBER_FORM = 2,
  MULTIPLE_FORM = 3,
}

export const CHILD_PROCESS_MULTI_INSTANCE_SOURCE_TYPE: readonly Option<ChildProcessMultiInstanceSourceTypeEnum>[] = [
  { label: '固定数量', value: ChildProcessMultiInstanceSourceTypeEnum.FIXED_QUANTITY },
  { label: '数字表单', value: ChildProcessMultiInstanceSourceTypeEnum.NUMBER_FORM },
  { label: '多选表单', value: ChildProcessMultiInstanceSourceTypeEnum.MULTIPLE_FORM },
]

/** Process variables offered beside the form's own fields. */
export const PROCESS_VARIABLES = {
  START_USER_ID: 'PROCESS_START_USER_ID',
  START_TIME: 'PROCESS_START_TIME',
  DEFINITION_NAME: 'PROCESS_DEFINITION_NAME',
} as const

export const COMPARISON_OPERATORS: readonly Option<string>[] = [
  { label: '等于', value: '==' },
  { label: '不等于', value: '!=' },
  { label: '大于', value: '>' },
  { label: '大于等于', value: '>=' },
  { label: '小于', value: '<' },
  { label: '小于等于', value: '<=' },
]

/** Form type of a model whose form is built by the designer (its fields are known). */
export const FORM_TYPE_NORMAL = 10
/** Form type of a model with its own form pages (no fields known): the default until the model is read. */
export const FORM_TYPE_CUSTOM = 20

/** Activity status marks of the instance viewer. */
export enum TaskStatus {
  RUNNING = 1,
  APPROVE = 2,
  REJECT = 3,
  CANCEL = 4,
}

export const ACTIVITY_STATUS_CLASS: Readonly<Partial<Record<number, string>>> = {
  [TaskStatus.APPROVE]: 'status-pass',
  [TaskStatus.RUNNING]: 'status-running',
  [TaskStatus.REJECT]: 'status-reject',
  [TaskStatus.CANCEL]: 'status-cancel',
}

/** The label of `value` in `options`, or the empty text. */
export function optionLabel<T>(options: readonly Option<T>[], value: T | undefined): string {
  return options.find((option) => option.value === value)?.label ?? ''
}

// ---- records ----

export interface HttpRequestParam {
  key: string
  type: BpmHttpRequestParamTypeEnum
  value: string
}

export interface ListenerHandler {
  enable: boolean
  path?: string
  header?: HttpRequestParam[]
  body?: HttpRequestParam[]
}

export interface ConditionRule {
  opCode: string
  leftSide: string
  rightSide: string
}

export interface ConditionGroup {
  and: boolean
  rules: ConditionRule[]
}

export interface ConditionGroups {
  and: boolean
  conditions: ConditionGroup[]
}

export interface ConditionSetting {
  defaultFlow?: boolean
  conditionType?: ConditionType
  conditionExpression?: string
  conditionGroups?: ConditionGroups
}

export interface FieldPermission {
  field: string
  title: string
  permission: FieldPermissionType | string
}

export interface ButtonSetting {
  id: OperationButtonType
  displayName: string
  enable: boolean
}

export interface RouterSetting {
  nodeId: string | undefined
  conditionType: ConditionType
  conditionExpression?: string
  conditionGroups?: ConditionGroups
}

export interface HttpRequestSettingRecord {
  url: string
  header: HttpRequestParam[]
  body: HttpRequestParam[]
  response?: { key: string; value: string }[]
}

export interface FormTriggerSetting {
  conditionType?: ConditionType
  conditionExpression?: string
  conditionGroups?: ConditionGroups
  updateFormFields?: Record<string, unknown>
  deleteFields?: string[]
}

export interface TriggerSetting {
  type: TriggerTypeEnum
  httpRequestSetting?: HttpRequestSettingRecord
  formSettings?: FormTriggerSetting[]
}

export interface ChildProcessSetting {
  calledProcessDefinitionKey: string
  calledProcessDefinitionName: string
  async: boolean
  skipStartUserNode: boolean
  inVariables?: { source: string; target: string }[]
  outVariables?: { source: string; target: string }[]
  startUserSetting: { type: ChildProcessStartUserTypeEnum; emptyType?: ChildProcessStartUserEmptyTypeEnum; formField?: string }
  timeoutSetting: { enable: boolean; type?: DelayTypeEnum; timeExpression?: string }
  multiInstanceSetting: {
    enable: boolean
    sequential?: boolean
    approveRatio?: number
    sourceType?: ChildProcessMultiInstanceSourceTypeEnum
    source?: string | number
  }
}

/** One node of the tree; type-specific fields are present only on their types. */
export interface SimpleFlowNode {
  id: string
  name: string
  type: NodeType
  showText?: string
  childNode?: SimpleFlowNode
  conditionNodes?: SimpleFlowNode[]
  activityStatus?: number
  // start, user task, transactor, copy
  fieldsPermission?: FieldPermission[]
  buttonsSetting?: ButtonSetting[]
  approveType?: ApproveType
  candidateStrategy?: CandidateStrategy
  candidateParam?: string
  approveMethod?: ApproveMethodType
  approveRatio?: number
  rejectHandler?: { type: RejectHandlerType; returnNodeId?: string }
  timeoutHandler?: { enable: boolean; type?: TimeoutHandlerType; timeDuration?: string; maxRemindCount?: number }
  assignEmptyHandler?: { type: AssignEmptyHandlerType; userIds?: (number | string)[] }
  assignStartUserHandlerType?: AssignStartUserHandlerType
  taskCreateListener?: ListenerHandler
  taskAssignListener?: ListenerHandler
  taskCompleteListener?: ListenerHandler
  signEnable?: boolean
  reasonRequire?: boolean
  // condition (branch)
  conditionSetting?: ConditionSetting
  // delay
  delaySetting?: { delayType: DelayTypeEnum; delayTime: string }
  // router
  routerGroups?: RouterSetting[]
  // trigger
  triggerSetting?: TriggerSetting
  // child process
  childProcessSetting?: ChildProcessSetting
}

/** A form field as the drawers offer it. */
export interface FormField {
  field: string
  title: string
  type?: unknown
  required?: boolean
}

export const START_USER_FIELD: FormField = { field: PROCESS_VARIABLES.START_USER_ID, title: '发起人', required: true }

export function defaultConditionGroups(): ConditionGroups {
  return { and: true, conditions: [{ and: true, rules: [{ opCode: '==', leftSide: '', rightSide: '' }] }] }
}

function buttons(first: string, restEnabled: boolean): ButtonSetting[] {
  return [
    { id: OperationButtonType.APPROVE, displayName: first, enable: true },
    ...[2, 3, 4, 5, 6].map((id) => ({
      id: id as OperationButtonType,
      displayName: OPERATION_BUTTON_NAME[id as OperationButtonType],
      enable: restEnabled,
    })),
  ]
}

export const DEFAULT_BUTTON_SETTING = (): ButtonSetting[] => buttons('通过', true)
export const TRANSACTOR_DEFAULT_BUTTON_SETTING = (): ButtonSetting[] => buttons('办理', false)
export const START_USER_BUTTON_SETTING = (): ButtonSetting[] => buttons('提交', false)

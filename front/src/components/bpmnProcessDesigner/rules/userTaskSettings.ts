// The console's approval settings of a user task: reading them with first-show defaults and
// writing them back in the server's order.
import { decodeId, type Id } from '@/components/SimpleProcessDesignerV2/src/candidateParam'
import {
  ApproveType,
  AssignEmptyHandlerType,
  AssignStartUserHandlerType,
  FieldPermissionType,
  OPERATION_BUTTON_NAME,
  OperationButtonType,
  RejectHandlerType,
} from '@/components/SimpleProcessDesignerV2/src/consts'

import type { Moddle, ModdleElement } from '../types'

import { bodyElement, extensionBody, extensionValues, findExtensions, mergeExtensionValues } from './extensionList'

/** The setting elements this panel owns, in the order they are written. */
export const USER_TASK_SETTING_TYPES = [
  'flowable:AssignStartUserHandlerType',
  'flowable:RejectHandlerType',
  'flowable:RejectReturnTaskId',
  'flowable:AssignEmptyHandlerType',
  'flowable:AssignEmptyUserIds',
  'flowable:ApproveType',
  'flowable:ButtonsSetting',
  'flowable:FieldsPermission',
  'flowable:SignEnable',
  'flowable:ReasonRequire',
] as const

export interface TaskButton {
  id: Id
  displayName: string
  enable: boolean
}

export interface TaskFieldPermission {
  field: string
  title: string
  permission: string
}

export interface UserTaskSettings {
  approveType: number
  assignStartUserHandlerType: number
  rejectHandlerType: number
  rejectReturnTaskId: string
  assignEmptyHandlerType: number
  assignEmptyUserIds: Id[]
  buttons: TaskButton[]
  fieldsPermission: TaskFieldPermission[]
  signEnable: boolean
  reasonRequire: boolean
}

/** A field of the model's form as the panels need it. */
export interface FormFieldInfo {
  field: string
  title: string
  type?: string
  required?: boolean
}

export const DEFAULT_TASK_BUTTONS: readonly OperationButtonType[] = [
  OperationButtonType.APPROVE,
  OperationButtonType.REJECT,
  OperationButtonType.TRANSFER,
  OperationButtonType.DELEGATE,
  OperationButtonType.ADD_SIGN,
  OperationButtonType.RETURN,
]

/** An integer setting, or its default when absent; a stored text that is no integer is kept as written. */
function integerSetting(text: string | undefined, fallback: number): number {
  if (text === undefined || text.trim() === '') return fallback
  const value = Number(text)
  return Number.isInteger(value) ? value : fallback
}

function booleanSetting(text: string | undefined): boolean {
  return text?.trim() === 'true'
}

function readButtons(businessObject: ModdleElement | undefined): TaskButton[] {
  const stored = findExtensions(businessObject, 'flowable:ButtonsSetting')
  if (stored.length === 0) {
    return DEFAULT_TASK_BUTTONS.map((id) => ({ id, displayName: OPERATION_BUTTON_NAME[id], enable: true }))
  }
  return stored.map((entry) => ({
    id: decodeId(String(entry.id ?? '')),
    displayName: String(entry.displayName ?? ''),
    enable: String(entry.enable) === 'true',
  }))
}

/**
 * One row per field of the form, at its stored permission or read-only. Stored rows of fields
 * the form no longer has are kept after them: the server may still hold data of those fields.
 */
function readFieldsPermission(businessObject: ModdleElement | undefined, formFields: readonly FormFieldInfo[]): TaskFieldPermission[] {
  const stored = findExtensions(businessObject, 'flowable:FieldsPermission').map((entry) => ({
    field: String(entry.field ?? ''),
    title: String(entry.title ?? ''),
    permission: String(entry.permission ?? FieldPermissionType.READ),
  }))
  if (formFields.length === 0) return stored
  const rows = formFields.map(({ field, title }) => ({
    field,
    title,
    permission: stored.find((entry) => entry.field === field)?.permission ?? FieldPermissionType.READ,
  }))
  return [...rows, ...stored.filter((entry) => !formFields.some(({ field }) => field === entry.field))]
}

/** The task's settings; whatever is missing takes its default, everything stored is kept. */
export function readUserTaskSettings(
  businessObject: ModdleElement | undefined,
  formFields: readonly FormFieldInfo[] = [],
): UserTaskSettings {
  const body = (type: string): string | undefined => extensionBody(businessObject, type)
  const emptyUsers = body('flowable:AssignEmptyUserIds') ?? ''
  return {
    approveType: integerSetting(body('flowable:ApproveType'), ApproveType.USER),
    assignStartUserHandlerType: integerSetting(
      body('flowable:AssignStartUserHandlerType'),
      AssignStartUserHandlerType.START_USER_AUDIT,
    ),
    rejectHandlerType: integerSetting(body('flowable:RejectHandlerType'), RejectHandlerType.FINISH_PROCESS),
    rejectReturnTaskId: body('flowable:RejectReturnTaskId') ?? '',
    assignEmptyHandlerType: integerSetting(body('flowable:AssignEmptyHandlerType'), AssignEmptyHandlerType.APPROVE),
    assignEmptyUserIds: emptyUsers.trim() === '' ? [] : emptyUsers.split(',').map(decodeId),
    buttons: readButtons(businessObject),
    fieldsPermission: readFieldsPermission(businessObject, formFields),
    signEnable: booleanSetting(body('flowable:SignEnable')),
    reasonRequire: booleanSetting(body('flowable:ReasonRequire')),
  }
}

/** The setting elements in the order the server expects them. */
export function userTaskSettingElements(moddle: Moddle, settings: UserTaskSettings): ModdleElement[] {
  return [
    bodyElement(moddle, 'flowable:AssignStartUserHandlerType', settings.assignStartUserHandlerType),
    bodyElement(moddle, 'flowable:RejectHandlerType', settings.rejectHandlerType),
    bodyElement(moddle, 'flowable:RejectReturnTaskId', settings.rejectReturnTaskId),
    bodyElement(moddle, 'flowable:AssignEmptyHandlerType', settings.assignEmptyHandlerType),
    bodyElement(moddle, 'flowable:AssignEmptyUserIds', settings.assignEmptyUserIds.join(',')),
    bodyElement(moddle, 'flowable:ApproveType', settings.approveType),
    ...settings.buttons.map((button) =>
      moddle.create('flowable:ButtonsSetting', {
        id: String(button.id),
        displayName: button.displayName,
        enable: String(button.enable),
      }),
    ),
    ...settings.fieldsPermission.map((entry) =>
      moddle.create('flowable:FieldsPermission', { field: entry.field, title: entry.title, permission: entry.permission }),
    ),
    bodyElement(moddle, 'flowable:SignEnable', settings.signEnable),
    bodyElement(moddle, 'flowable:ReasonRequire', settings.reasonRequire),
  ]
}

/** Whether every setting element the panel writes is already stored (nothing to fill in). */
export function hasAllUserTaskSettings(businessObject: ModdleElement | undefined, formFields: readonly FormFieldInfo[]): boolean {
  const single = USER_TASK_SETTING_TYPES.filter(
    (type) => type !== 'flowable:ButtonsSetting' && type !== 'flowable:FieldsPermission',
  )
  if (single.some((type) => extensionBody(businessObject, type) === undefined)) return false
  if (findExtensions(businessObject, 'flowable:ButtonsSetting').length === 0) return false
  const stored = findExtensions(businessObject, 'flowable:FieldsPermission')
  return formFields.every(({ field }) => stored.some((entry) => entry.field === field))
}

/**
 * The extension list a user task gets when first shown: the missing settings filled in, every
 * stored value and every foreign entry kept (foreign entries first). Undefined when nothing is missing.
 */
export function fillUserTaskDefaults(
  moddle: Moddle,
  businessObject: ModdleElement,
  formFields: readonly FormFieldInfo[] = [],
): ModdleElement[] | undefined {
  if (hasAllUserTaskSettings(businessObject, formFields)) return undefined
  const settings = readUserTaskSettings(businessObject, formFields)
  return mergeExtensionValues(extensionValues(businessObject), USER_TASK_SETTING_TYPES, userTaskSettingElements(moddle, settings))
}

// What the designer offers every node and drawer (provide/inject), and the helpers that read it.
import { computed, inject, type ComputedRef, type InjectionKey, type Ref } from 'vue'

import { formFieldsOf } from '@/utils/formCreate'

import { FORM_TYPE_NORMAL, START_USER_FIELD, type FormField, type SimpleFlowNode } from './consts'
import type { ApproverLookups, NamedRecord } from './showText'

export interface DeptRecord extends NamedRecord {
  parentId?: number
}

/** A task row the viewer's dialogs list. */
export interface ViewerTask {
  id?: string
  taskDefinitionKey?: string
  assigneeUser?: { nickname?: string; deptName?: string }
  ownerUser?: { nickname?: string; deptName?: string }
  createTime?: number | string
  endTime?: number | string
  status?: number
  reason?: string
  durationInMillis?: number
}

export interface ViewerProcessInstance {
  id?: string
  startUser?: { nickname?: string; deptName?: string }
  startTime?: number | string
  endTime?: number | string
  status?: number
  durationInMillis?: number
}

export interface DesignerContext {
  formFields: Ref<string[]>
  formType: Ref<number>
  roleList: Ref<NamedRecord[]>
  postList: Ref<NamedRecord[]>
  userList: Ref<NamedRecord[]>
  deptList: Ref<DeptRecord[]>
  userGroupList: Ref<NamedRecord[]>
  deptTree: Ref<DeptRecord[]>
  startUserIds: Ref<(number | string)[]>
  startDeptIds: Ref<(number | string)[]>
  processNodeTree: Ref<SimpleFlowNode | undefined>
}

export interface ViewerContext {
  tasks: Ref<ViewerTask[]>
  processInstance: Ref<ViewerProcessInstance>
}

export const DESIGNER_KEY: InjectionKey<DesignerContext> = Symbol('simpleDesigner')
/**
 * The design the model wizard holds (its `simpleModel`); the designer shows this very object, so
 * every edit is part of the model the wizard saves. Without a wizard the designer keeps its own.
 */
export const PROCESS_DATA_KEY: InjectionKey<Ref<SimpleFlowNode | undefined>> = Symbol('simpleProcessData')
export const VIEWER_KEY: InjectionKey<ViewerContext> = Symbol('simpleViewer')
export const READONLY_KEY: InjectionKey<Ref<boolean>> = Symbol('simpleReadonly')
/** The root of the tree the canvas shows; node edits address nodes from it. */
export const ROOT_KEY: InjectionKey<Ref<SimpleFlowNode>> = Symbol('simpleRoot')

function emptyDesigner(): DesignerContext {
  const none = <T>(value: T) => computed(() => value) as unknown as Ref<T>
  return {
    formFields: none([]),
    formType: none(20),
    roleList: none([]),
    postList: none([]),
    userList: none([]),
    deptList: none([]),
    userGroupList: none([]),
    deptTree: none([]),
    startUserIds: none([]),
    startDeptIds: none([]),
    processNodeTree: none(undefined),
  }
}

/** The designer's context; a viewer without a designer gets empty lists. */
export function useDesigner(): DesignerContext {
  return inject(DESIGNER_KEY, emptyDesigner, true)
}

/** The form's fields, plain; only NORMAL forms have any. */
export function useFormFields(): ComputedRef<FormField[]> {
  const { formFields, formType } = useDesigner()
  return computed(() => (formType.value === FORM_TYPE_NORMAL ? formFieldsOf(formFields.value) : []))
}

/** The fields headed by the starter, as condition rules and child-process variables offer them. */
export function useFieldsWithStarter(): ComputedRef<FormField[]> {
  const fields = useFormFields()
  return computed(() => [START_USER_FIELD, ...fields.value])
}

/** The lists the approver summary names ids from, read when called. */
export function useApproverLookups(): () => ApproverLookups {
  const designer = useDesigner()
  const fields = useFieldsWithStarter()
  return () => ({
    userList: designer.userList.value,
    roleList: designer.roleList.value,
    deptList: designer.deptList.value,
    postList: designer.postList.value,
    userGroupList: designer.userGroupList.value,
    formFields: fields.value,
  })
}

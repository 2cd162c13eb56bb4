import { readFileSync } from 'node:fs'
import { resolve } from 'node:path'

import { describe, expect, it } from 'vitest'

import { createModdle } from '../moddle'
import { extensionValues } from '../rules/extensionList'
import { fillUserTaskDefaults, readUserTaskSettings } from '../rules/userTaskSettings'
import { prefixConsoleAttributes } from '../rules/xmlText'
import type { ModdleElement } from '../types'

import { findNodes, firstNode, parseXmlTree, type XmlNode } from './xmlTree'

// The console's sample model (tests run from the front end's folder): every approval setting, listeners with fields and scripts, a
// timeout boundary, each approval method, expression and script flows, a call activity, messages
// and signals, a foreign and an older element.
const SAMPLE = readFileSync(resolve(process.cwd(), '../examroom/src/console/areas/bpmLibrary/samples/bpmn.xml'), 'utf8')

const moddle = createModdle()

async function roundTrip(xml: string): Promise<{ xml: string; warnings: string[]; definitions: ModdleElement }> {
  const { rootElement, warnings } = await moddle.fromXML(xml)
  const written = await moddle.toXML(rootElement, { format: true })
  return { xml: prefixConsoleAttributes(written.xml), warnings: warnings.map(({ message }) => message), definitions: rootElement }
}

function userTasks(definitions: ModdleElement): ModdleElement[] {
  const process = (definitions.rootElements as ModdleElement[]).find((root) => root.$type === 'bpmn:Process')
  return (process?.flowElements as ModdleElement[]).filter((element) => element.$type === 'bpmn:UserTask')
}

describe('the sample model', () => {
  it('is read without warnings and written back with every element, attribute, value and prefix', async () => {
    const { xml, warnings } = await roundTrip(SAMPLE)
    expect(warnings).toEqual([])
    expect(parseXmlTree(xml)).toEqual(parseXmlTree(SAMPLE))
  })

  it('survives a second round trip unchanged', async () => {
    const once = (await roundTrip(SAMPLE)).xml
    expect((await roundTrip(once)).xml).toBe(once)
  })

  it('reads the stored approval settings of a fully set task and fills in nothing', async () => {
    const { definitions } = await roundTrip(SAMPLE)
    const task = userTasks(definitions).find((element) => element.id === 'Activity_1') as ModdleElement
    expect(fillUserTaskDefaults(moddle, task, [{ field: 'reason', title: '请假原因' }, { field: 'days', title: '请假天数' }])).toBeUndefined()
    expect(readUserTaskSettings(task)).toMatchObject({
      approveType: 1,
      assignEmptyHandlerType: 3,
      assignEmptyUserIds: [1, 2],
      signEnable: true,
      reasonRequire: false,
      buttons: [
        { id: 1, displayName: '同意', enable: true },
        { id: 2, displayName: '拒绝', enable: true },
        { id: 3, displayName: '转办', enable: false },
        { id: 4, displayName: '委派', enable: true },
        { id: 5, displayName: '加签', enable: true },
        { id: 6, displayName: '退回', enable: true },
      ],
    })
  })

  it('fills in only the missing settings of a task, keeping its stored values and foreign entries first', async () => {
    const { definitions } = await roundTrip(SAMPLE)
    const task = userTasks(definitions).find((element) => element.id === 'Activity_2') as ModdleElement
    const values = fillUserTaskDefaults(moddle, task, [{ field: 'days', title: '请假天数' }]) as ModdleElement[]
    expect(values.map((value) => value.$type)).toEqual([
      'flowable:CandidateStrategy',
      'flowable:CandidateParam',
      'flowable:ApproveMethod',
      'flowable:AssignStartUserHandlerType',
      'flowable:RejectHandlerType',
      'flowable:RejectReturnTaskId',
      'flowable:AssignEmptyHandlerType',
      'flowable:AssignEmptyUserIds',
      'flowable:ApproveType',
      ...Array(6).fill('flowable:ButtonsSetting'),
      'flowable:FieldsPermission',
      'flowable:SignEnable',
      'flowable:ReasonRequire',
    ])
    const bodies = Object.fromEntries(values.filter((value) => 'value' in value).map((value) => [value.$type, value.value]))
    expect(bodies).toMatchObject({
      'flowable:CandidateParam': '1,2',
      'flowable:RejectHandlerType': '2',
      'flowable:RejectReturnTaskId': 'Activity_1',
      'flowable:ApproveType': '1',
      'flowable:SignEnable': 'false',
    })
    expect(values.filter((value) => value.$type === 'flowable:ButtonsSetting').map((value) => value.displayName)).toEqual([
      '通过', '拒绝', '转办', '委派', '加签', '退回',
    ])
    // written, the foreign attribute of the task and the prefixes of the new settings stay
    task.extensionElements.values = values
    const tree = parseXmlTree((await roundTrip((await moddle.toXML(definitions)).xml)).xml)
    const written = findNodes(tree, 'bpmn2:userTask').find((node) => node.attributes.some(([, value]) => value === 'Activity_2'))
    expect(written?.attributes).toContainEqual(['acme:owner', 'registry'])
    expect(firstNode(written as XmlNode, 'flowable:fieldsPermission').attributes).toEqual([
      ['flowable:field', 'days'],
      ['flowable:permission', '1'],
      ['flowable:title', '请假天数'],
    ])
  })

  it('keeps a foreign entry first when a task holding one is re-opened', async () => {
    const { definitions } = await roundTrip(SAMPLE)
    const task = userTasks(definitions).find((element) => element.id === 'Activity_1') as ModdleElement
    task.extensionElements.values = extensionValues(task).filter((value) => value.$type !== 'flowable:SignEnable')
    const values = fillUserTaskDefaults(moddle, task) as ModdleElement[]
    expect(values[0]?.$type).toBe('acme:auditNote')
    expect(values.find((value) => value.$type === 'flowable:SignEnable')?.value).toBe('false')
  })
})

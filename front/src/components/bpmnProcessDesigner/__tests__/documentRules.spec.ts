import { describe, expect, it } from 'vitest'

import { decodeCandidateParam, encodeCandidateParam } from '@/components/SimpleProcessDesignerV2/src/candidateParam'
import { ApproveMethodType, CandidateStrategy, TimeUnitType } from '@/components/SimpleProcessDesignerV2/src/consts'

import { createModdle } from '../moddle'
import { buildEmptyDocument } from '../rules/emptyDocument'
import { bodyElement, mergeExtensionValues } from '../rules/extensionList'
import { buildConditionExpression, readFlowCondition } from '../rules/flowCondition'
import { buildListener, emptyListenerForm, listenerFromLibrary, readListener } from '../rules/listeners'
import { buildLoopCharacteristics } from '../rules/loop'
import { findPredecessors } from '../rules/predecessors'
import { decodeTimeoutTimer, encodeTimeoutTimer } from '../rules/timer'
import { prefixConsoleAttributes } from '../rules/xmlText'
import type { ModdleElement } from '../types'

import { firstNode, parseXmlTree } from './xmlTree'

const moddle = createModdle()

async function exportXml(element: ModdleElement): Promise<string> {
  return prefixConsoleAttributes((await moddle.toXML(element, { format: true })).xml)
}

/** A process document around the given flow elements (no diagram: the rules read only the model). */
function processXml(body: string): string {
  return `<?xml version="1.0" encoding="UTF-8"?>
<bpmn2:definitions xmlns:bpmn2="http://www.omg.org/spec/BPMN/20100524/MODEL" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:flowable="http://flowable.org/bpmn" id="d" targetNamespace="http://flowable.org/bpmn">
  <bpmn2:process id="p" isExecutable="true">${body}</bpmn2:process>
</bpmn2:definitions>`
}

async function elementsOf(xml: string): Promise<Map<string, ModdleElement>> {
  const { rootElement } = await moddle.fromXML(xml)
  const process = (rootElement.rootElements as ModdleElement[]).find((root) => root.$type === 'bpmn:Process')
  return new Map((process?.flowElements as ModdleElement[]).map((element) => [element.id as string, element]))
}

describe('empty document', () => {
  it('builds a process named by the model, escaping any name', async () => {
    const name = '请假 & "调课" <一>'
    const xml = await buildEmptyDocument(moddle, 'leave_1', name)
    const tree = parseXmlTree(xml)
    expect(tree.name).toBe('bpmn2:definitions')
    expect(tree.attributes).toContainEqual(['targetNamespace', 'http://flowable.org/bpmn'])
    expect(tree.attributes).toContainEqual(['id', 'diagram_leave_1'])
    const process = firstNode(tree, 'bpmn2:process')
    expect(process.attributes).toEqual([['id', 'leave_1'], ['isExecutable', 'true'], ['name', name]])
    expect(process.children).toEqual([])
    const plane = firstNode(tree, 'bpmndi:BPMNPlane')
    expect(plane.attributes).toEqual([['bpmnElement', 'leave_1'], ['id', 'BPMNPlane_1']])
    expect(firstNode(tree, 'bpmndi:BPMNDiagram').attributes).toEqual([['id', 'BPMNDiagram_1']])
  })

  it('gives a process whose key is no XML name a generated id', async () => {
    const process = firstNode(parseXmlTree(await buildEmptyDocument(moddle, '1leave', '请假', 1700000000000)), 'bpmn2:process')
    expect(process.attributes).toContainEqual(['id', 'Process_1700000000000'])
    expect(process.attributes).toContainEqual(['name', '请假'])
  })

  it('names a process without key and name by the time', async () => {
    const tree = parseXmlTree(await buildEmptyDocument(moddle, undefined, undefined, 1700000000000))
    const process = firstNode(tree, 'bpmn2:process')
    expect(process.attributes).toContainEqual(['id', 'Process_1700000000000'])
    expect(process.attributes).toContainEqual(['name', '业务流程_1700000000000'])
  })
})

describe('extension list merge', () => {
  it('keeps foreign entries in their order and appends the panel own ones', () => {
    const foreign = moddle.create('flowable:Properties', { values: [] })
    const listener = moddle.create('flowable:ExecutionListener', { event: 'start', class: 'a.B' })
    const oldMethod = bodyElement(moddle, 'flowable:ApproveMethod', 2)
    const newMethod = bodyElement(moddle, 'flowable:ApproveMethod', 4)
    const merged = mergeExtensionValues([foreign, oldMethod, listener], ['flowable:ApproveMethod'], [newMethod])
    expect(merged).toEqual([foreign, listener, newMethod])
  })
})

describe('candidate parameter', () => {
  it.each([
    [CandidateStrategy.MULTI_LEVEL_DEPT_LEADER, '101,102|3', { ids: [101, 102], level: 3 }],
    [CandidateStrategy.DEPT_MEMBER, '12345678901234567890', { ids: ['12345678901234567890'] }],
    [CandidateStrategy.USER, '9007199254740993,7', { ids: ['9007199254740993', 7] }],
    [CandidateStrategy.ROLE, '1,2', { ids: [1, 2] }],
    [CandidateStrategy.FORM_DEPT_LEADER, 'dept|2', { field: 'dept', level: 2 }],
    [CandidateStrategy.START_USER_MULTI_LEVEL_DEPT_LEADER, '15', { level: 15 }],
    [CandidateStrategy.FORM_USER, 'deptLeader', { field: 'deptLeader' }],
    [CandidateStrategy.EXPRESSION, '${initiator}', { expression: '${initiator}' }],
  ])('strategy %i reads %s and writes it back unchanged', (strategy, text, parts) => {
    const decoded = decodeCandidateParam(strategy, text)
    expect(decoded).toMatchObject(parts)
    expect(encodeCandidateParam(strategy, decoded)).toBe(text)
  })
})

describe('timeout timer', () => {
  it.each([
    [{ amount: 2, unit: TimeUnitType.DAY, count: 3 }, 'timeCycle', 'R3/PT2D'],
    [{ amount: 2, unit: TimeUnitType.DAY, count: 1 }, 'timeDuration', 'PT2D'],
    [{ amount: 6, unit: TimeUnitType.HOUR, count: 1 }, 'timeDuration', 'PT6H'],
    [{ amount: 60, unit: TimeUnitType.MINUTE, count: 10 }, 'timeCycle', 'R10/PT60M'],
  ])('%o is written as %s %s and read back', (timer, kind, text) => {
    expect(encodeTimeoutTimer(timer)).toEqual({ kind, text })
    expect(decodeTimeoutTimer(text)).toEqual(timer)
  })

  it.each([
    ['PT5S', { amount: 5, unit: TimeUnitType.HOUR, count: 1 }],
    ['P1D', undefined],
    ['', undefined],
  ])('reads %s as %o', (text, timer) => {
    expect(decodeTimeoutTimer(text)).toEqual(timer)
  })
})

describe('loop characteristics by approval method', () => {
  it.each([
    [ApproveMethodType.APPROVE_BY_RATIO, 50, undefined, undefined, '${ nrOfCompletedInstances/nrOfInstances >= 0.5}'],
    [ApproveMethodType.APPROVE_BY_RATIO, 100, undefined, undefined, '${ nrOfCompletedInstances/nrOfInstances >= 1}'],
    [ApproveMethodType.ANY_APPROVE, 100, undefined, undefined, '${ nrOfCompletedInstances > 0 }'],
    [ApproveMethodType.SEQUENTIAL_APPROVE, 100, true, '1', '${ nrOfCompletedInstances >= nrOfInstances }'],
  ])('method %i at %i %%', (method, ratio, sequential, cardinality, condition) => {
    const loop = buildLoopCharacteristics(moddle, method, ratio)
    expect(loop?.collection).toBe('${coll_userList}')
    expect(loop?.isSequential).toBe(sequential ?? false)
    expect(loop?.loopCardinality?.body).toBe(cardinality)
    expect(loop?.completionCondition?.body).toBe(condition)
  })

  it('choosing one approver at random has no loop', () => {
    expect(buildLoopCharacteristics(moddle, ApproveMethodType.RANDOM_SELECT_ONE_APPROVE)).toBeUndefined()
  })
})

describe('listeners', () => {
  it.each([
    ['class', 'edu.xinghe.Listener', 'class'],
    ['expression', '${a.b()}', 'expression'],
    ['delegateExpression', '${bean}', 'delegateExpression'],
  ])('a library entry of value type %s becomes a %s listener without fields', (valueType, value, attribute) => {
    const form = listenerFromLibrary('task', { event: 'complete', valueType, value })
    const element = buildListener(moddle, 'task', form)
    expect(element.event).toBe('complete')
    expect(element[attribute]).toBe(value)
    expect(element.get('fields')).toEqual([])
  })

  it('refuses a library entry of another value type', () => {
    expect(() => listenerFromLibrary('execution', { event: 'start', valueType: 'script', value: 'x' })).toThrow('未知的监听器类型')
  })

  it('writes scripts, fields and a timeout timer and reads them back', () => {
    const form = {
      ...emptyListenerForm('task'),
      event: 'timeout',
      id: 'urge',
      listenerType: 'scriptListener' as const,
      scriptFormat: 'groovy',
      value: 'a < b && c',
      timerType: 'duration' as const,
      timer: 'PT2D',
      fields: [
        { name: 'channel', fieldType: 'string' as const, value: 'sms' },
        { name: 'target', fieldType: 'expression' as const, value: '${starter}' },
      ],
    }
    const element = buildListener(moddle, 'task', form)
    expect(element.eventDefinitions[0].id).toMatch(/^TimerEventDefinition_[0-9a-zA-Z]{8}$/)
    expect(readListener(element, 'task')).toEqual(form)
    const external = { ...form, event: 'create', scriptType: 'externalScript' as const, value: '', resource: 'classpath://a.js' }
    const externalElement = buildListener(moddle, 'task', external)
    expect(externalElement.script.value).toBeUndefined()
    expect(externalElement.get('eventDefinitions')).toEqual([])
    expect(readListener(externalElement, 'task')).toEqual({ ...external, timerType: 'null', timer: '' })
  })
})

describe('sequence flow conditions', () => {
  const flows = `
    <bpmn2:exclusiveGateway id="g" default="fDefault" />
    <bpmn2:userTask id="t" />
    <bpmn2:sequenceFlow id="fNormal" sourceRef="g" targetRef="t" />
    <bpmn2:sequenceFlow id="fDefault" sourceRef="g" targetRef="t" />
    <bpmn2:sequenceFlow id="fExpression" sourceRef="g" targetRef="t"><bpmn2:conditionExpression xsi:type="bpmn2:tFormalExpression">\${days &gt; 3}</bpmn2:conditionExpression></bpmn2:sequenceFlow>
    <bpmn2:sequenceFlow id="fInline" sourceRef="g" targetRef="t"><bpmn2:conditionExpression xsi:type="bpmn2:tFormalExpression" language="groovy">days &gt; 3</bpmn2:conditionExpression></bpmn2:sequenceFlow>
    <bpmn2:sequenceFlow id="fExternal" sourceRef="g" targetRef="t"><bpmn2:conditionExpression xsi:type="bpmn2:tFormalExpression" language="js" flowable:resource="classpath://c.js" /></bpmn2:sequenceFlow>`

  it.each([
    ['fNormal', { type: 'normal' }],
    ['fDefault', { type: 'default' }],
    ['fExpression', { type: 'condition', conditionType: 'expression', body: '${days > 3}' }],
    ['fInline', { type: 'condition', conditionType: 'script', scriptType: 'inlineScript', language: 'groovy', body: 'days > 3' }],
    ['fExternal', { type: 'condition', conditionType: 'script', scriptType: 'externalScript', language: 'js', resource: 'classpath://c.js' }],
  ])('%s reads as %o and is written back alike', async (id, expected) => {
    const flow = (await elementsOf(processXml(flows))).get(id) as ModdleElement
    const form = readFlowCondition(flow)
    expect(form).toMatchObject(expected)
    const rebuilt = buildConditionExpression(moddle, form)
    if (form.type !== 'condition') return expect(rebuilt).toBeUndefined()
    expect({ body: rebuilt?.body, language: rebuilt?.language, resource: rebuilt?.resource }).toEqual({
      body: flow.conditionExpression.body,
      language: flow.conditionExpression.language,
      resource: flow.conditionExpression.resource,
    })
  })
})

describe('return targets', () => {
  const loopXml = processXml(`
    <bpmn2:startEvent id="start" />
    <bpmn2:userTask id="a" name="初审" />
    <bpmn2:userTask id="b" name="复审" />
    <bpmn2:exclusiveGateway id="g" name="通过？" />
    <bpmn2:userTask id="c" name="终审" />
    <bpmn2:sequenceFlow id="f1" sourceRef="start" targetRef="a" />
    <bpmn2:sequenceFlow id="f2" sourceRef="a" targetRef="b" />
    <bpmn2:sequenceFlow id="f3" sourceRef="b" targetRef="g" />
    <bpmn2:sequenceFlow id="f4" sourceRef="g" targetRef="a" />
    <bpmn2:sequenceFlow id="f5" sourceRef="g" targetRef="c" />`)

  it.each([
    ['a', ['g', 'b']],
    ['b', ['a', 'g']],
    ['c', ['g', 'b', 'a']],
    ['start', []],
  ])('the predecessors of %s on a loop are %o, nearest first, itself and start events left out', async (id, expected) => {
    const elements = await elementsOf(loopXml)
    expect(findPredecessors(elements.get(id) as ModdleElement).map((node) => node.id)).toEqual(expected)
  })
})

describe('console attributes', () => {
  it('keep their prefix when written', async () => {
    const task = moddle.create('bpmn:UserTask', { id: 't' })
    task.extensionElements = moddle.create('bpmn:ExtensionElements', {
      values: [
        moddle.create('flowable:ButtonsSetting', { id: '1', displayName: '通过', enable: 'true' }),
        moddle.create('flowable:FieldsPermission', { field: 'days', title: '请假天数', permission: '2' }),
      ],
    })
    const process = moddle.create('bpmn:Process', { id: 'p', flowElements: [task] })
    const tree = parseXmlTree(await exportXml(moddle.create('bpmn:Definitions', { id: 'd', rootElements: [process] })))
    expect(firstNode(tree, 'flowable:buttonsSetting').attributes).toEqual([
      ['flowable:displayName', '通过'],
      ['flowable:enable', 'true'],
      ['flowable:id', '1'],
    ])
    expect(firstNode(tree, 'flowable:fieldsPermission').attributes).toEqual([
      ['flowable:field', 'days'],
      ['flowable:permission', '2'],
      ['flowable:title', '请假天数'],
    ])
  })
})

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { walkBpmn, bpmnNodes } from '../src/console/areas/bpmEngine/bpmnWalker.js';
import { conditionHolds, expressionHolds, groupsHold, type ConditionGroups } from '../src/console/areas/bpmEngine/conditions.js';
import {
  LAB_REPAIR_BPMN, LEAVE_NODES, oaLeaveTree, REPAIR_NODES, staffLeaveTree,
} from '../src/console/areas/bpmEngine/sampleModels.js';
import { walkSimple } from '../src/console/areas/bpmEngine/simpleWalker.js';
import { parseXml } from '../src/console/areas/bpmEngine/xml.js';

const STARTER = 2;

test('a `${field op literal}` condition compares the form value with the literal', () => {
  const cases: Array<[string, Record<string, unknown>, boolean]> = [
    ['${days > 3}', { days: 5 }, true],
    ['${days > 3}', { days: 3 }, false],
    ['${days >= 3}', { days: '3' }, true],
    ['${day<=1}', { day: 1 }, true],
    ['${leaveType == 1}', { leaveType: 1 }, true],
    ['${leaveType != 1}', { leaveType: 1 }, false],
    ["${reason == 'a > b'}", { reason: 'a > b' }, true],
    ['${reason == "x"}', { reason: 'y' }, false],
    ['${urgent == true}', { urgent: true }, true],
    ['${ccUser == null}', {}, true],
    ['${PROCESS_START_USER_ID == 2}', {}, true],
    // Text ordering is not a comparison the forms mean: never holds.
    ["${reason > 'a'}", { reason: 'b' }, false],
    // Not a single comparison: not understood, so it holds for nothing.
    ['${days > 3 && days < 10}', { days: 5 }, false],
    ["${reason == 'a' || true}", { reason: 'zzz' }, false],
    ['${days}', { days: 5 }, false],
    ['days > 3', { days: 5 }, false],
  ];
  for (const [text, variables, expected] of cases) assert.equal(expressionHolds(text, variables, STARTER), expected, text);
});

test('condition texts are read as data: code inside a literal or a rule never runs', () => {
  const marker = globalThis as { bpmConditionRan?: boolean };
  const payload = "globalThis.bpmConditionRan = true";
  const texts = [
    `\${reason == '${payload}'}`,
    `\${reason == ''); ${payload}; (''}`,
    `\${(function(){ ${payload} })() == 1}`,
    `\${days > 3 ? (${payload}) : 0}`,
  ];
  for (const text of texts) assert.equal(expressionHolds(text, { reason: 'x', days: 5 }, STARTER), false, text);
  const rule: ConditionGroups = { and: true, conditions: [{ and: true, rules: [{ opCode: '==', leftSide: 'reason', rightSide: `1; ${payload}` }] }] };
  assert.equal(groupsHold(rule, { reason: 'x' }, STARTER), false);
  // The literal is compared as the text it is.
  assert.equal(expressionHolds(`\${reason == '${payload}'}`, { reason: payload }, STARTER), true);
  assert.equal(marker.bpmConditionRan, undefined);
});

test('rule groups join rules and groups by and / or', () => {
  const rule = (leftSide: string, opCode: string, rightSide: string) => ({ leftSide, opCode, rightSide });
  const cases: Array<[string, ConditionGroups, Record<string, unknown>, boolean]> = [
    ['and of two rules, both hold', { and: true, conditions: [{ and: true, rules: [rule('days', '>', '3'), rule('leaveType', '==', '2')] }] }, { days: 4, leaveType: 2 }, true],
    ['and of two rules, one fails', { and: true, conditions: [{ and: true, rules: [rule('days', '>', '3'), rule('leaveType', '==', '2')] }] }, { days: 4, leaveType: 1 }, false],
    ['or of two rules', { and: true, conditions: [{ and: false, rules: [rule('days', '>', '3'), rule('leaveType', '==', '2')] }] }, { days: 1, leaveType: 2 }, true],
    ['or of groups', { and: false, conditions: [{ and: true, rules: [rule('days', '>', '10')] }, { and: true, rules: [rule('PROCESS_START_USER_ID', '==', '2')] }] }, { days: 1 }, true],
    ['and of groups', { and: true, conditions: [{ and: true, rules: [rule('days', '>', '10')] }, { and: true, rules: [rule('PROCESS_START_USER_ID', '==', '2')] }] }, { days: 1 }, false],
    ['an empty right side never holds', { and: true, conditions: [{ and: true, rules: [rule('days', '==', '')] }] }, { days: '' }, false],
  ];
  for (const [name, groups, variables, expected] of cases) {
    assert.equal(conditionHolds({ conditionType: 2, conditionGroups: groups }, variables, STARTER), expected, name);
  }
});

test('the staff leave tree takes the dean only for more than three days', () => {
  const names = (days: number) => walkSimple(staffLeaveTree(), { days }, STARTER).map((n) => n.name);
  assert.deepEqual(names(5), ['发起人', '部门负责人审批', '系主任审批', '人事处审批', '抄送教务处', '销假办理', '结束']);
  assert.deepEqual(names(3), ['发起人', '部门负责人审批', '人事处审批', '抄送教务处', '销假办理', '结束']);
  const hr = walkSimple(staffLeaveTree(), { days: 1 }, STARTER).find((n) => n.id === LEAVE_NODES.hr)!;
  assert.deepEqual([hr.viaNodes, hr.viaFlows], [[LEAVE_NODES.branch], [LEAVE_NODES.otherFlow]]);
  assert.deepEqual([hr.candidateStrategy, hr.signEnable], [34, true]);
});

test('the leave example follows `${day > 3}`', () => {
  const names = (day: number) => walkSimple(oaLeaveTree(), { day }, STARTER).map((n) => n.name);
  assert.deepEqual(names(4), ['发起人', '领导审批', '校长审批', '结束']);
  assert.deepEqual(names(1), ['发起人', '领导审批', '结束']);
});

test('a BPMN process is walked along its flows; the gateway follows the form value', () => {
  const path = (level: number) => walkBpmn(LAB_REPAIR_BPMN, { level }, STARTER);
  assert.deepEqual(path(2).map((n) => n.id), ['StartEvent_repair', REPAIR_NODES.admin, REPAIR_NODES.asset, 'EndEvent_repair']);
  assert.deepEqual(path(1).map((n) => n.id), ['StartEvent_repair', REPAIR_NODES.admin, 'EndEvent_repair']);
  assert.deepEqual(path(1).at(-1)!.viaFlows, ['Flow_repair_check', REPAIR_NODES.normal]);
  const asset = bpmnNodes(LAB_REPAIR_BPMN).find((n) => n.id === REPAIR_NODES.asset)!;
  assert.deepEqual(
    [asset.candidateStrategy, asset.candidateParam, asset.reasonRequire, asset.rejectHandler, asset.buttonsSetting?.length, asset.fieldsPermission?.[1]],
    [30, '1', true, { type: 2, returnNodeId: REPAIR_NODES.admin }, 6, { field: 'level', title: '紧急程度', permission: '1' }],
  );
});

test('parallel BPMN branches are walked one after the other up to their join', () => {
  const xml = `<definitions><process id="p">
    <startEvent id="s" /><parallelGateway id="fork" /><userTask id="a" name="A" /><userTask id="b" name="B" />
    <parallelGateway id="join" /><endEvent id="e" />
    <sequenceFlow id="f1" sourceRef="s" targetRef="fork" /><sequenceFlow id="f2" sourceRef="fork" targetRef="a" />
    <sequenceFlow id="f3" sourceRef="fork" targetRef="b" /><sequenceFlow id="f4" sourceRef="a" targetRef="join" />
    <sequenceFlow id="f5" sourceRef="b" targetRef="join" /><sequenceFlow id="f6" sourceRef="join" targetRef="e" />
  </process></definitions>`;
  assert.deepEqual(walkBpmn(xml, {}, STARTER).map((n) => n.id), ['s', 'a', 'b', 'e']);
});

test('designs that cannot be walked are refused with their reason', () => {
  const cases: Array<[string, () => unknown, RegExp]> = [
    ['a tag left open', () => parseXml('<a><b></a>'), /标签不匹配/],
    ['no process', () => walkBpmn('<definitions/>', {}, STARTER), /没有流程/],
    ['a loop', () => walkBpmn(`<definitions><process><startEvent id="s"/><task id="t"/>
      <sequenceFlow id="f1" sourceRef="s" targetRef="t"/><sequenceFlow id="f2" sourceRef="t" targetRef="t"/></process></definitions>`, {}, STARTER), /循环/],
    ['a condition branch with no way out', () => walkSimple({ id: 'StartUserNode', type: 10, childNode: { id: 'g', name: '分流', type: 51, conditionNodes: [
      { id: 'c', type: 50, conditionSetting: { conditionType: 1, conditionExpression: '${days > 3}' } }] } }, { days: 1 }, STARTER), /没有满足条件的分支/],
    ['a tree not starting with the starter', () => walkSimple({ id: 'x', type: 11 }, {}, STARTER), /发起人节点/],
  ];
  for (const [name, run, message] of cases) assert.throws(run, message, name);
});

test('a BPMN task without a method element takes the method its loop states', () => {
  const task = (loop: string) => `<definitions><process id="p"><startEvent id="s"/><userTask id="t">${loop}</userTask><endEvent id="e"/>
    <sequenceFlow id="f1" sourceRef="s" targetRef="t"/><sequenceFlow id="f2" sourceRef="t" targetRef="e"/></process></definitions>`;
  const cases: Array<[string, string, number, number | undefined]> = [
    ['no loop: one approver', '', 1, undefined],
    ['sequential', '<multiInstanceLoopCharacteristics isSequential="true"><completionCondition>${ nrOfCompletedInstances &gt;= nrOfInstances }</completionCondition></multiInstanceLoopCharacteristics>', 4, undefined],
    ['any one', '<multiInstanceLoopCharacteristics isSequential="false"><completionCondition>${ nrOfCompletedInstances &gt; 0 }</completionCondition></multiInstanceLoopCharacteristics>', 3, undefined],
    ['by ratio', '<multiInstanceLoopCharacteristics isSequential="false"><completionCondition>${ nrOfCompletedInstances/nrOfInstances &gt;= 0.5}</completionCondition></multiInstanceLoopCharacteristics>', 2, 50],
  ];
  for (const [name, loop, method, ratio] of cases) {
    const node = walkBpmn(task(loop), {}, STARTER)[1]!;
    assert.deepEqual([node.approveMethod, node.approveRatio], [method, ratio], name);
  }
});

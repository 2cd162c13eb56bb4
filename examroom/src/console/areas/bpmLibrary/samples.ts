// Sample records of the workflow library: the school's approval processes (leave, course changes,
// equipment repairs), their categories, forms, user groups, expressions, listeners and two models.
import { existsSync, readFileSync } from 'node:fs';

const DAY = 86_400_000;
/** Records are dated back from 2026-03-01 so that every list shows stable times. */
const BASE_TIME = Date.UTC(2026, 2, 1, 1, 30);

export function daysAgo(days: number): number {
  return BASE_TIME - days * DAY;
}

/** [name, code, description, status, sort] */
export const CATEGORIES: Array<[string, string, string, number, number]> = [
  ['办公审批', 'oa', '请假、用章与出差等日常办公流程', 0, 1],
  ['教学管理', 'teaching', '调课、代课与考试安排', 0, 2],
  ['学生事务', 'student', '学生请假、奖助学金评定', 0, 3],
  ['资产设备', 'asset', '机房设备报修与采购', 0, 4],
  ['财务报销', 'finance', '差旅与耗材报销', 1, 5],
];

/** The form-create options every sample form shares. */
const FORM_CONF = JSON.stringify({
  form: { inline: false, hideRequiredAsterisk: false, labelPosition: 'right', size: 'default', labelWidth: '100px' },
  resetBtn: { show: false, innerText: '重置' },
  submitBtn: { show: true, innerText: '提交' },
});

/** The leave form: text and choice fields, a required approver and an optional copy recipient. */
export const LEAVE_FORM_RULES: Array<Record<string, unknown>> = [
  { type: 'select', field: 'leaveType', title: '请假类型', $required: true, options: [
    { label: '事假', value: 1 }, { label: '病假', value: 2 }, { label: '年假', value: 3 },
  ], props: { placeholder: '请选择请假类型' } },
  { type: 'input', field: 'reason', title: '请假原因', $required: true, props: { type: 'textarea', placeholder: '请输入请假原因' } },
  { type: 'inputNumber', field: 'days', title: '请假天数', $required: true, props: { min: 0.5, step: 0.5 } },
  { type: 'UserSelect', field: 'deptLeader', title: '部门负责人', $required: true, props: { placeholder: '请选择部门负责人' } },
  { type: 'UserSelect', field: 'ccUser', title: '抄送人', $required: false, props: { placeholder: '可不选' } },
];

const COURSE_FORM_RULES: Array<Record<string, unknown>> = [
  { type: 'input', field: 'course', title: '课程名称', $required: true, props: { placeholder: '如：网络设备配置与管理' } },
  { type: 'DatePicker', field: 'fromDate', title: '原上课日期', $required: true, props: { type: 'date' } },
  { type: 'DatePicker', field: 'toDate', title: '调整后日期', $required: true, props: { type: 'date' } },
  { type: 'input', field: 'note', title: '说明', props: { type: 'textarea' } },
];

const REPAIR_FORM_RULES: Array<Record<string, unknown>> = [
  { type: 'input', field: 'room', title: '机房', $required: true, props: { placeholder: '如：实训楼 305' } },
  { type: 'radio', field: 'level', title: '紧急程度', value: 1, options: [
    { label: '一般', value: 1 }, { label: '紧急', value: 2 },
  ] },
  { type: 'input', field: 'problem', title: '故障描述', $required: true, props: { type: 'textarea' } },
];

/** [name, status, remark, rules] */
export const FORMS: Array<[string, number, string, Array<Record<string, unknown>>]> = [
  ['教职工请假单', 0, '请假三天以上需系主任审批', LEAVE_FORM_RULES],
  ['调课申请表', 0, '教务处统一安排教室', COURSE_FORM_RULES],
  ['机房设备报修单', 0, '', REPAIR_FORM_RULES],
  ['耗材报销单（旧版）', 1, '已停用，改用财务系统', [
    { type: 'input', field: 'item', title: '耗材名称', $required: true },
    { type: 'inputNumber', field: 'amount', title: '金额', $required: true, props: { min: 0 } },
  ]],
];

export function formRecord([name, status, remark, rules]: (typeof FORMS)[number]) {
  return { name, status, remark, conf: FORM_CONF, fields: rules.map((rule) => JSON.stringify(rule)) };
}

/** A user id no account has any more: the group still lists it (its name shows empty). */
export const DELETED_USER_ID = 9999;

/** [name, description, userIds, status] */
export const USER_GROUPS: Array<[string, string, number[], number]> = [
  ['系主任组', '各系主任，审批三天以上的请假', [2, 3], 0],
  ['机房管理员', '负责实训机房设备报修', [4, 6], 0],
  ['教务秘书', '调课与考试安排', [5, DELETED_USER_ID], 0],
  ['学生辅导员', '学生请假初审', [6, 7], 1],
];

/** [name, status, expression] */
export const EXPRESSIONS: Array<[string, number, string]> = [
  ['流程发起人', 0, '${initiator}'],
  ['发起人的部门负责人', 0, '${bpmTaskAssignLeaderExpression.calculateUsers(execution, 1)}'],
  ['发起人的上两级负责人', 0, '${bpmTaskAssignLeaderExpression.calculateUsers(execution, 2)}'],
  ['请假天数超过三天', 1, '${days > 3}'],
];

/** [name, type, status, event, valueType, value] */
export const LISTENERS: Array<[string, string, number, string, string, string]> = [
  ['流程开始记录', 'execution', 0, 'start', 'class', 'edu.xinghe.bpm.listener.ProcessStartLogger'],
  ['流程结束通知', 'execution', 0, 'end', 'expression', '${processNotifier.finished(execution)}'],
  ['任务创建提醒', 'task', 0, 'create', 'delegateExpression', '${taskCreateReminder}'],
  ['任务指派短信', 'task', 1, 'assignment', 'class', 'edu.xinghe.bpm.listener.AssignSmsSender'],
  ['审批超时催办', 'task', 0, 'timeout', 'expression', '${taskUrger.remind(task)}'],
  ['任务完成归档', 'task', 1, 'complete', 'delegateExpression', '${taskArchiver}'],
];

// The designers' own sample documents stand beside this file once they exist; until then a
// minimal valid design of each kind.
const MINIMAL_SIMPLE = { id: 'StartUserNode', name: '发起人', type: 10, childNode: { id: 'EndEvent', name: '结束', type: 1 } };

const MINIMAL_BPMN = `<?xml version="1.0" encoding="UTF-8"?>
<bpmn2:definitions xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:bpmn2="http://www.omg.org/spec/BPMN/20100524/MODEL" xmlns:bpmndi="http://www.omg.org/spec/BPMN/20100524/DI" xmlns:dc="http://www.omg.org/spec/DD/20100524/DC" xmlns:di="http://www.omg.org/spec/DD/20100524/DI" xmlns:flowable="http://flowable.org/bpmn" id="diagram_leave_approval" targetNamespace="http://flowable.org/bpmn">
  <bpmn2:process id="leave_approval" name="教师请假与调课" isExecutable="true">
    <bpmn2:startEvent id="StartEvent_1" name="发起报修" />
  </bpmn2:process>
  <bpmndi:BPMNDiagram id="BPMNDiagram_1">
    <bpmndi:BPMNPlane id="BPMNPlane_1" bpmnElement="leave_approval">
      <bpmndi:BPMNShape id="StartEvent_1_di" bpmnElement="StartEvent_1">
        <dc:Bounds x="180" y="160" width="36" height="36" />
      </bpmndi:BPMNShape>
    </bpmndi:BPMNPlane>
  </bpmndi:BPMNDiagram>
</bpmn2:definitions>
`;

function sampleFile(name: string): string | undefined {
  const url = new URL(`./samples/${name}`, import.meta.url);
  return existsSync(url) ? readFileSync(url, 'utf8') : undefined;
}

export function sampleSimpleModel(): unknown {
  const text = sampleFile('simple.json');
  return text ? (JSON.parse(text) as unknown) : MINIMAL_SIMPLE;
}

export function sampleBpmnXml(): string {
  return sampleFile('bpmn.xml') ?? MINIMAL_BPMN;
}

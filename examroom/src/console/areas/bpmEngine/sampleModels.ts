// Deployed sample processes of the school whose approvers are the console accounts (系统管理员 1,
// 陈老师 2, 只读用户 3): staff leave (a starter's choice, a condition on the days, a required
// reason, an approver's choice, a signature, a copy, a transactor), course changes (renamed and
// disabled buttons, any-one approval), lab repairs (a BPMN process with a gateway on a form
// value) and the business-form leave "oa_leave".

const USER_TASK_BUTTONS = ['通过', '拒绝', '转办', '委派', '加签', '退回'].map((displayName, i) => ({ id: i + 1, displayName, enable: true }));
const buttons = (changes: Record<number, { displayName?: string; enable?: boolean }>) =>
  USER_TASK_BUTTONS.map((b) => ({ ...b, ...changes[b.id] }));
const START_BUTTONS = buttons({ 1: { displayName: '提交' }, 2: { enable: false }, 3: { enable: false }, 4: { enable: false }, 5: { enable: false }, 6: { enable: false } });
const TRANSACTOR_BUTTONS = buttons({ 1: { displayName: '办理' }, 2: { enable: false }, 3: { enable: false }, 4: { enable: false }, 5: { enable: false }, 6: { enable: false } });

const LEAVE_FIELDS: Array<[string, string]> = [['leaveType', '请假类型'], ['reason', '请假原因'], ['days', '请假天数'], ['deptLeader', '部门负责人'], ['ccUser', '抄送人']];
const fields = (list: Array<[string, string]>, permission: (field: string) => string) =>
  list.map(([field, title]) => ({ field, title, permission: permission(field) }));

const userTask = (id: string, name: string, settings: Record<string, unknown>) => ({
  id, name, type: 11, showText: name, approveType: 1, approveMethod: 4, rejectHandler: { type: 1 }, assignEmptyHandler: { type: 1 },
  assignStartUserHandlerType: 1, buttonsSetting: USER_TASK_BUTTONS, signEnable: false, reasonRequire: false, ...settings,
});

export const LEAVE_NODES = {
  dept: 'Activity_leave_dept',
  branch: 'GateWay_leave_days',
  longFlow: 'Flow_leave_long',
  otherFlow: 'Flow_leave_other',
  head: 'Activity_leave_head',
  hr: 'Activity_leave_hr',
  copy: 'Activity_leave_copy',
  back: 'Activity_leave_back',
} as const;

/** Staff leave: the starter names the department head; over three days the dean (admin) must give a reason. */
export function staffLeaveTree(): unknown {
  const readOnly = fields(LEAVE_FIELDS, (f) => (f === 'ccUser' ? '3' : '1'));
  return {
    id: 'StartUserNode', name: '发起人', type: 10, showText: '已设置',
    fieldsPermission: fields(LEAVE_FIELDS, () => '2'), buttonsSetting: START_BUTTONS,
    childNode: userTask(LEAVE_NODES.dept, '部门负责人审批', {
      showText: '发起人自选', candidateStrategy: 35, fieldsPermission: readOnly,
      childNode: {
        id: LEAVE_NODES.branch, name: '按请假天数', type: 51,
        conditionNodes: [
          {
            id: LEAVE_NODES.longFlow, name: '三天以上', type: 50, showText: '(请假天数 大于 3 ) ',
            conditionSetting: { defaultFlow: false, conditionType: 2, conditionGroups: { and: true, conditions: [{ and: true, rules: [{ opCode: '>', leftSide: 'days', rightSide: '3' }] }] } },
            childNode: userTask(LEAVE_NODES.head, '系主任审批', {
              showText: '指定成员：系统管理员', candidateStrategy: 30, candidateParam: '1', reasonRequire: true, fieldsPermission: readOnly,
              rejectHandler: { type: 2, returnNodeId: LEAVE_NODES.dept },
            }),
          },
          { id: LEAVE_NODES.otherFlow, name: '其它情况', type: 50, showText: '未满足其它条件时，将进入此分支', conditionSetting: { defaultFlow: true } },
        ],
        childNode: userTask(LEAVE_NODES.hr, '人事处审批', {
          showText: '审批人自选', candidateStrategy: 34, signEnable: true,
          fieldsPermission: fields(LEAVE_FIELDS, (f) => (f === 'reason' ? '2' : f === 'ccUser' ? '3' : '1')),
          childNode: {
            id: LEAVE_NODES.copy, name: '抄送教务处', type: 12, showText: '指定成员：系统管理员,只读用户', candidateStrategy: 30, candidateParam: '1,3',
            fieldsPermission: fields(LEAVE_FIELDS, () => '1'),
            childNode: {
              id: LEAVE_NODES.back, name: '销假办理', type: 13, showText: '发起人自己', candidateStrategy: 36, approveMethod: 4,
              rejectHandler: { type: 1 }, assignEmptyHandler: { type: 1 }, buttonsSetting: TRANSACTOR_BUTTONS,
              fieldsPermission: fields(LEAVE_FIELDS, () => '1'), signEnable: false, reasonRequire: false,
              childNode: { id: 'EndEvent', name: '结束', type: 1 },
            },
          },
        }),
      },
    }),
  };
}

export const COURSE_NODES = { secretary: 'Activity_course_secretary', dean: 'Activity_course_dean' } as const;

/** Course change: the teacher checks it ("同意", no return), then the administrator; either may decide. */
export function courseChangeTree(): unknown {
  const courseFields: Array<[string, string]> = [['course', '课程名称'], ['fromDate', '原上课日期'], ['toDate', '调整后日期'], ['note', '说明']];
  return {
    id: 'StartUserNode', name: '发起人', type: 10, showText: '已设置',
    fieldsPermission: fields(courseFields, () => '2'), buttonsSetting: START_BUTTONS,
    childNode: userTask(COURSE_NODES.secretary, '教务秘书审核', {
      showText: '指定成员：陈老师', candidateStrategy: 30, candidateParam: '2', fieldsPermission: fields(courseFields, (f) => (f === 'note' ? '2' : '1')),
      buttonsSetting: buttons({ 1: { displayName: '同意' }, 6: { enable: false } }),
      childNode: userTask(COURSE_NODES.dean, '教务处长审批', {
        showText: '指定成员：系统管理员', candidateStrategy: 30, candidateParam: '1', approveMethod: 3, reasonRequire: true,
        fieldsPermission: fields(courseFields, () => '1'),
        childNode: { id: 'EndEvent', name: '结束', type: 1 },
      }),
    }),
  };
}

export const OA_LEAVE_NODES = { leader: 'Activity_oa_leader', principal: 'Activity_oa_principal' } as const;

/** The business-form leave: the starter names the leader; more than three days also go to the principal. */
export function oaLeaveTree(): unknown {
  return {
    id: 'StartUserNode', name: '发起人', type: 10, showText: '已设置', buttonsSetting: START_BUTTONS,
    childNode: userTask(OA_LEAVE_NODES.leader, '领导审批', {
      showText: '发起人自选', candidateStrategy: 35,
      childNode: {
        id: 'GateWay_oa_days', name: '按请假天数', type: 51,
        conditionNodes: [
          {
            id: 'Flow_oa_long', name: '三天以上', type: 50, showText: '表达式：${day > 3}',
            conditionSetting: { defaultFlow: false, conditionType: 1, conditionExpression: '${day > 3}' },
            childNode: userTask(OA_LEAVE_NODES.principal, '校长审批', { showText: '指定成员：系统管理员', candidateStrategy: 30, candidateParam: '1' }),
          },
          { id: 'Flow_oa_other', name: '其它情况', type: 50, showText: '未满足其它条件时，将进入此分支', conditionSetting: { defaultFlow: true } },
        ],
        childNode: { id: 'EndEvent', name: '结束', type: 1 },
      },
    }),
  };
}

export const REPAIR_NODES = { admin: 'Activity_repair_admin', asset: 'Activity_repair_asset', gateway: 'Gateway_repair_level', urgent: 'Flow_repair_urgent', normal: 'Flow_repair_normal' } as const;

const repairFields = [['room', '机房'], ['level', '紧急程度'], ['problem', '故障描述']]
  .map(([field, title]) => `        <flowable:fieldsPermission flowable:field="${field}" flowable:title="${title}" flowable:permission="1" />`).join('\n');
const repairButtons = USER_TASK_BUTTONS
  .map((b) => `        <flowable:buttonsSetting flowable:id="${b.id}" flowable:displayName="${b.displayName}" flowable:enable="true" />`).join('\n');

const repairTask = (id: string, name: string, userIds: string, reasonRequire: boolean, reject: string) => `    <bpmn2:userTask id="${id}" name="${name}">
      <bpmn2:extensionElements>
        <flowable:assignStartUserHandlerType>1</flowable:assignStartUserHandlerType>
        <flowable:rejectHandlerType>${reject ? 2 : 1}</flowable:rejectHandlerType>
        <flowable:rejectReturnTaskId>${reject}</flowable:rejectReturnTaskId>
        <flowable:assignEmptyHandlerType>1</flowable:assignEmptyHandlerType>
        <flowable:assignEmptyUserIds></flowable:assignEmptyUserIds>
        <flowable:approveType>1</flowable:approveType>
${repairButtons}
${repairFields}
        <flowable:signEnable>false</flowable:signEnable>
        <flowable:reasonRequire>${String(reasonRequire)}</flowable:reasonRequire>
        <flowable:candidateStrategy>30</flowable:candidateStrategy>
        <flowable:candidateParam>${userIds}</flowable:candidateParam>
        <flowable:approveMethod>4</flowable:approveMethod>
      </bpmn2:extensionElements>
      <bpmn2:multiInstanceLoopCharacteristics isSequential="true" flowable:collection="\${coll_userList}" flowable:elementVariable="user">
        <bpmn2:loopCardinality>1</bpmn2:loopCardinality>
        <bpmn2:completionCondition>\${ nrOfCompletedInstances &gt;= nrOfInstances }</bpmn2:completionCondition>
      </bpmn2:multiInstanceLoopCharacteristics>
    </bpmn2:userTask>`;

/** Lab repair: the teacher handles it; an urgent one ("紧急", level 2) also needs the asset office (admin). */
export const LAB_REPAIR_BPMN = `<?xml version="1.0" encoding="UTF-8"?>
<bpmn2:definitions xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:bpmn2="http://www.omg.org/spec/BPMN/20100524/MODEL" xmlns:bpmndi="http://www.omg.org/spec/BPMN/20100524/DI" xmlns:dc="http://www.omg.org/spec/DD/20100524/DC" xmlns:di="http://www.omg.org/spec/DD/20100524/DI" xmlns:flowable="http://flowable.org/bpmn" id="diagram_lab_repair" targetNamespace="http://flowable.org/bpmn">
  <bpmn2:process id="lab_repair" name="机房设备报修" isExecutable="true">
    <bpmn2:startEvent id="StartEvent_repair" name="提交报修">
      <bpmn2:outgoing>Flow_repair_start</bpmn2:outgoing>
    </bpmn2:startEvent>
${repairTask(REPAIR_NODES.admin, '机房管理员处理', '2', false, '')}
    <bpmn2:exclusiveGateway id="${REPAIR_NODES.gateway}" name="是否紧急" default="${REPAIR_NODES.normal}" />
${repairTask(REPAIR_NODES.asset, '资产处审批', '1', true, REPAIR_NODES.admin)}
    <bpmn2:endEvent id="EndEvent_repair" name="结束" />
    <bpmn2:sequenceFlow id="Flow_repair_start" sourceRef="StartEvent_repair" targetRef="${REPAIR_NODES.admin}" />
    <bpmn2:sequenceFlow id="Flow_repair_check" sourceRef="${REPAIR_NODES.admin}" targetRef="${REPAIR_NODES.gateway}" />
    <bpmn2:sequenceFlow id="${REPAIR_NODES.urgent}" name="紧急" sourceRef="${REPAIR_NODES.gateway}" targetRef="${REPAIR_NODES.asset}">
      <bpmn2:conditionExpression xsi:type="bpmn2:tFormalExpression">\${level == 2}</bpmn2:conditionExpression>
    </bpmn2:sequenceFlow>
    <bpmn2:sequenceFlow id="${REPAIR_NODES.normal}" name="一般" sourceRef="${REPAIR_NODES.gateway}" targetRef="EndEvent_repair" />
    <bpmn2:sequenceFlow id="Flow_repair_done" sourceRef="${REPAIR_NODES.asset}" targetRef="EndEvent_repair" />
  </bpmn2:process>
  <bpmndi:BPMNDiagram id="BPMNDiagram_1">
    <bpmndi:BPMNPlane id="BPMNPlane_1" bpmnElement="lab_repair">
      <bpmndi:BPMNShape id="StartEvent_repair_di" bpmnElement="StartEvent_repair"><dc:Bounds x="152" y="182" width="36" height="36" /></bpmndi:BPMNShape>
      <bpmndi:BPMNShape id="${REPAIR_NODES.admin}_di" bpmnElement="${REPAIR_NODES.admin}"><dc:Bounds x="250" y="160" width="100" height="80" /></bpmndi:BPMNShape>
      <bpmndi:BPMNShape id="${REPAIR_NODES.gateway}_di" bpmnElement="${REPAIR_NODES.gateway}" isMarkerVisible="true"><dc:Bounds x="415" y="175" width="50" height="50" /></bpmndi:BPMNShape>
      <bpmndi:BPMNShape id="${REPAIR_NODES.asset}_di" bpmnElement="${REPAIR_NODES.asset}"><dc:Bounds x="530" y="60" width="100" height="80" /></bpmndi:BPMNShape>
      <bpmndi:BPMNShape id="EndEvent_repair_di" bpmnElement="EndEvent_repair"><dc:Bounds x="702" y="182" width="36" height="36" /></bpmndi:BPMNShape>
      <bpmndi:BPMNEdge id="Flow_repair_start_di" bpmnElement="Flow_repair_start"><di:waypoint x="188" y="200" /><di:waypoint x="250" y="200" /></bpmndi:BPMNEdge>
      <bpmndi:BPMNEdge id="Flow_repair_check_di" bpmnElement="Flow_repair_check"><di:waypoint x="350" y="200" /><di:waypoint x="415" y="200" /></bpmndi:BPMNEdge>
      <bpmndi:BPMNEdge id="${REPAIR_NODES.urgent}_di" bpmnElement="${REPAIR_NODES.urgent}"><di:waypoint x="440" y="175" /><di:waypoint x="440" y="100" /><di:waypoint x="530" y="100" /></bpmndi:BPMNEdge>
      <bpmndi:BPMNEdge id="${REPAIR_NODES.normal}_di" bpmnElement="${REPAIR_NODES.normal}"><di:waypoint x="465" y="200" /><di:waypoint x="702" y="200" /></bpmndi:BPMNEdge>
      <bpmndi:BPMNEdge id="Flow_repair_done_di" bpmnElement="Flow_repair_done"><di:waypoint x="630" y="100" /><di:waypoint x="720" y="100" /><di:waypoint x="720" y="182" /></bpmndi:BPMNEdge>
    </bpmndi:BPMNPlane>
  </bpmndi:BPMNDiagram>
</bpmn2:definitions>
`;

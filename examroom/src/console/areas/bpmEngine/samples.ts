// The room's sample workflow at boot: the models of sampleModels.ts deployed, and instances in
// every status so that the lists are not empty (one waiting on the teacher, one on the
// administrator, approved, rejected, cancelled), all made by the engine's own operations.
import type { ServerState } from '../../../server/state.js';
import { daysAgo } from '../bpmLibrary/samples.js';
import { deploy } from './definitions.js';
import { BpmEngine } from './runtime.js';
import {
  COURSE_NODES, courseChangeTree, LAB_REPAIR_BPMN, LEAVE_NODES, oaLeaveTree, REPAIR_NODES, staffLeaveTree,
} from './sampleModels.js';
import { TASK_STATUS } from './store.js';

export const ADMIN_ID = 1;
export const TEACHER_ID = 2;
export const VIEWER_ID = 3;

/** Where the leave example's pages are: its create route and the view registry's entry of its detail. */
export const OA_LEAVE_CREATE_PATH = '/bpm/oa/leave/create';
export const OA_LEAVE_VIEW_PATH = 'bpm/oa/leave/detail.vue';

/** A small signature picture for the sample approval that needs one. */
export const SAMPLE_SIGNATURE = 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=';

/** A sample model as the room deploys it at boot (other areas deploy theirs the same way). */
export interface SampleModel {
  key: string;
  name: string;
  category: string;
  description: string;
  type: number;
  form: string | { create: string; view: string };
  design: { simpleModel?: unknown; bpmnXml?: string };
  managerUserIds: number[];
}

const SAMPLE_MODELS: SampleModel[] = [
  { key: 'teacher_leave', name: '教师请假审批', category: 'oa', description: '部门负责人、三天以上系主任、人事处签字，教务处抄送', type: 20, form: '教职工请假单', design: { simpleModel: staffLeaveTree() }, managerUserIds: [ADMIN_ID] },
  { key: 'course_change', name: '调课申请', category: 'teaching', description: '教务秘书审核后由教务处长审批', type: 20, form: '调课申请表', design: { simpleModel: courseChangeTree() }, managerUserIds: [ADMIN_ID, TEACHER_ID] },
  { key: 'lab_repair', name: '机房设备报修', category: 'asset', description: '紧急报修需资产处审批', type: 10, form: '机房设备报修单', design: { bpmnXml: LAB_REPAIR_BPMN }, managerUserIds: [ADMIN_ID] },
  { key: 'oa_leave', name: 'OA 请假', category: 'oa', description: '请假申请单（业务表单）', type: 20, form: { create: OA_LEAVE_CREATE_PATH, view: OA_LEAVE_VIEW_PATH }, design: { simpleModel: oaLeaveTree() }, managerUserIds: [ADMIN_ID] },
];

export function modelRecord(state: ServerState, sample: SampleModel): Record<string, unknown> {
  const custom = typeof sample.form !== 'string';
  const formId = typeof sample.form === 'string' ? state.console.mustTable('/bpm/form').find((f) => f.name === sample.form)?.id : undefined;
  return {
    key: sample.key, name: sample.name, category: sample.category, description: sample.description, icon: '', type: sample.type,
    formType: custom ? 20 : 10, formId: formId ?? null,
    formCustomCreatePath: typeof sample.form === 'string' ? '' : sample.form.create,
    formCustomViewPath: typeof sample.form === 'string' ? '' : sample.form.view,
    visible: true, startUserIds: [], startDeptIds: [], managerUserIds: sample.managerUserIds, allowCancelRunningProcess: true,
    processIdRule: { enable: false, prefix: '', infix: '', postfix: '', length: 5 }, autoApprovalType: 0,
    titleSetting: { enable: false, title: '' }, summarySetting: { enable: false, summary: [] },
    bpmnXml: sample.design.bpmnXml ?? null, simpleModel: sample.design.simpleModel ?? null, sort: 0,
  };
}

export function seedBpmSamples(state: ServerState): void {
  let time = daysAgo(12);
  const engine = BpmEngine.of(state, () => (time += 47 * 60_000));
  const models = state.console.mustTable('/bpm/model');
  // Once per room: a second call (routes made again for the same state) finds the samples there.
  if (models.find((m) => m.key === SAMPLE_MODELS[0]!.key)) return;
  const definitions: Record<string, number> = {};
  for (const sample of SAMPLE_MODELS) {
    const modelId = models.create(modelRecord(state, sample), (time += 60_000));
    definitions[sample.key] = deploy(engine.store, modelId, ADMIN_ID);
  }
  const runningTask = (instanceId: number, userId: number) => {
    const task = engine.store.tasksOf(instanceId).find((t) => t.assigneeUserId === userId && t.status === TASK_STATUS.RUNNING);
    if (!task) throw new Error(`sample instance ${instanceId} has no running task for user ${userId}`);
    return task.id;
  };
  const leave = (days: number, reason: string) => engine.startProcess({
    processDefinitionId: definitions.teacher_leave, startUserId: TEACHER_ID,
    variables: { leaveType: 2, reason, days, deptLeader: ADMIN_ID },
    startUserSelectAssignees: { [LEAVE_NODES.dept]: [ADMIN_ID] },
  });

  // Approved: department head, HR with a signature, copied to the office, closed by the teacher.
  const approved = leave(1, '参加省职业院校技能大赛裁判培训');
  engine.approve(ADMIN_ID, { id: runningTask(approved, ADMIN_ID), reason: '同意', nextAssignees: { [LEAVE_NODES.hr]: [ADMIN_ID] } });
  engine.approve(ADMIN_ID, { id: runningTask(approved, ADMIN_ID), reason: '已备案', signPicUrl: SAMPLE_SIGNATURE });
  engine.approve(TEACHER_ID, { id: runningTask(approved, TEACHER_ID), reason: '已返校销假' });

  // Rejected: a normal lab repair the teacher turns down.
  const rejected = engine.startProcess({
    processDefinitionId: definitions.lab_repair, startUserId: ADMIN_ID, variables: { room: '实训楼 305', level: 1, problem: '投影仪偶尔闪烁' },
  });
  engine.reject(TEACHER_ID, { id: runningTask(rejected, TEACHER_ID), reason: '已自行排除，无需报修' });

  // Cancelled by its starter.
  const cancelled = leave(5, '家中有事');
  engine.cancel(TEACHER_ID, { id: cancelled, reason: '行程取消，无需请假' }, false);

  // Running: one waiting on the administrator, an urgent repair past the teacher, a course change waiting on the teacher.
  leave(2, '带学生参加网络安全竞赛');
  const urgent = engine.startProcess({
    processDefinitionId: definitions.lab_repair, startUserId: TEACHER_ID, variables: { room: '实训楼 402', level: 2, problem: '核心交换机宕机，整间机房断网' },
  });
  engine.approve(TEACHER_ID, { id: runningTask(urgent, TEACHER_ID), reason: '已初步排查，需更换交换机' });
  engine.startProcess({
    processDefinitionId: definitions.course_change, startUserId: ADMIN_ID,
    variables: { course: '网络设备配置与管理', fromDate: '2026-03-10', toDate: '2026-03-12', note: '原教室设备检修' },
  });
}

export { COURSE_NODES, LEAVE_NODES, REPAIR_NODES };

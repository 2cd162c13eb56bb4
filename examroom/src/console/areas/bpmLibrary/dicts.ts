import type { DictRow } from '../../../data/types.js';

function rows(dictType: string, entries: Array<[string, string, string?]>): DictRow[] {
  return entries.map(([value, label, colorType = 'default']) => ({ dictType, value, label, colorType, cssClass: '' }));
}

/** The workflow's dictionaries: listener kinds, model kinds and the statuses the viewers tag. */
export const BPM_LIBRARY_DICTS: DictRow[] = [
  ...rows('bpm_process_listener_type', [['execution', '执行监听器', 'primary'], ['task', '任务监听器', 'success']]),
  ...rows('bpm_process_listener_value_type', [['class', 'Java 类', 'primary'], ['expression', '表达式', 'success'], ['delegateExpression', '代理表达式', 'warning']]),
  ...rows('bpm_model_type', [['10', 'BPMN 设计器', 'primary'], ['20', 'SIMPLE 设计器', 'success']]),
  ...rows('bpm_model_form_type', [['10', '流程表单', 'primary'], ['20', '业务表单', 'success']]),
  ...rows('bpm_task_status', [
    ['-1', '未开始', 'info'], ['0', '待审批', 'info'], ['1', '审批中', 'primary'], ['2', '审批通过', 'success'],
    ['3', '审批不通过', 'danger'], ['4', '已取消', 'info'], ['5', '已退回', 'warning'], ['7', '审批通过中', 'success'],
  ]),
  ...rows('bpm_process_instance_status', [
    ['-1', '未开始', 'info'], ['1', '审批中', 'primary'], ['2', '审批通过', 'success'], ['3', '审批不通过', 'danger'], ['4', '已取消', 'info'],
  ]),
];

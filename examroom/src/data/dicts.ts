import type { DictRow } from './types.js';

function rows(dictType: string, options: Array<[string, string, string?]>): DictRow[] {
  return options.map(([value, label, colorType]) => ({ dictType, value, label, colorType: colorType ?? '', cssClass: '' }));
}

/** All dictionary options, in the server's order. */
export const DICT_ROWS: DictRow[] = [
  ...rows('common_status', [['0', '开启', 'primary'], ['1', '关闭', 'info']]),
  ...rows('system_user_sex', [['1', '男', 'default'], ['2', '女', 'success']]),
  ...rows('sys_yes_no', [['0', '是', 'primary'], ['1', '否', 'info']]),
  ...rows('infra_boolean_string', [['true', '是', 'danger'], ['false', '否', 'info']]),
  ...rows('user_type', [['1', '会员', 'primary'], ['2', '管理员', 'success']]),
  ...rows('terminal', [['10', '微信小程序'], ['20', 'H5 网页'], ['31', '微信公众号'], ['40', '电脑']]),
  ...rows('task_type', [
    ['0', '练习任务', 'primary'],
    ['1', '正式考试', 'danger'],
    ['2', '高考模式'],
    ['3', '冲刺任务', 'warning'],
    ['4', '随机模式'],
    ['5', '模块分类'],
    ['6', 'AI智能组卷'],
  ]),
  ...rows('exam_que_difficulty', [['0', '简单', 'success'], ['1', '一般', 'primary'], ['2', '困难', 'danger']]),
];

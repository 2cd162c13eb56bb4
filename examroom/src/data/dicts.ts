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
  ...rows('sys_common_status_other', [['0', '成功', 'success'], ['1', '失败', 'danger']]),
  ...rows('system_menu_type', [['1', '目录'], ['2', '菜单', 'primary'], ['3', '按钮', 'info']]),
  ...rows('system_role_type', [['1', '内置', 'danger'], ['2', '自定义', 'primary']]),
  ...rows('system_data_scope', [
    ['1', '全部数据权限'],
    ['2', '指定部门数据权限'],
    ['3', '本部门数据权限'],
    ['4', '本部门及以下数据权限'],
    ['5', '仅本人数据权限'],
  ]),
  ...rows('system_notice_type', [['1', '通知', 'success'], ['2', '公告', 'info']]),
  ...rows('system_social_type', [['20', '钉钉', 'primary'], ['30', '企业微信', 'success']]),
  ...rows('system_oauth2_grant_type', [
    ['password', '密码模式', 'default'],
    ['authorization_code', '授权码模式', 'primary'],
    ['implicit', '简化模式', 'success'],
    ['client_credentials', '客户端模式', 'default'],
    ['refresh_token', '刷新模式', 'info'],
  ]),
  ...rows('date_interval', [['1', '天'], ['2', '周'], ['3', '月'], ['4', '季度'], ['5', '年']]),
  ...rows('exam_que_difficulty', [['0', '简单', 'success'], ['1', '一般', 'primary'], ['2', '困难', 'danger']]),
];

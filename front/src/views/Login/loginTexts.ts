// Every text the sign-in page shows, in one place.

export const LOGIN_TEXTS = {
  headerStrip: '学生端',
  debugHeadingSuffix: '（调考模式）',
  cardTitle: '考生登录',
  loginButton: '登录',
  exitButton: '退出',
  serverButton: '设置服务器IP',
  siteButton: '考点设置',
  modeButton: '模式切换',
  version: '客户端版本：V 2025.0.0.1',

  serverDialogTitle: '配置服务器地址',
  siteDialogTitle: '考点服务器设置',
  serverRestartHint: '修改成功后，请退出重新开启登录程序',
  serverLabel: '服务器IP：',
  schemePlaceholder: '请选择服务器IP',
  addressPlaceholder: '请输入服务器IP',
  testButton: '测试',
  saveButton: '保存',
  siteLabel: '考点服务器名称：',
  sitePlaceholder: '请输入考点服务器名称',
  changeButton: '更改',
  closeButton: '关闭',
  testSucceeded: '测试成功',
  testFailed: '测试失败',
  schoolLookupFailed: '获取学校名称失败，请手动设置',

  systemPrompt: '系统提示',
  confirm: '确定',
  cancel: '取消',
  enterDebugQuestion: '确定切换到调考模式吗?',
  leaveDebugQuestion: '确定切换回正式模式吗?',
  enteredDebug: '已切换到调考模式',
  leftDebug: '已切换回正式模式',
  debugAddressMissing: '调考服务器地址未配置，请在安装设置中填写 debugServerAddress',
  exitQuestion: '确定要退出应用吗?',

  serverMissing: '请先设置服务器IP',
  siteMissing: '请设置考点服务器名称',
  loginFailed: '登录失败，请重试',
  loadingSystem: '正在加载系统中...',
  judgeStartFailed: '判分程序启动失败：',

  resumePrompt: '提示',
  resumeQuestion: '检测到您有未完成的考试，是否继续未完成的考试？',
  resumeContinue: '继续考试',
  resumeEnd: '结束考试',
  loadingExam: '正在加载考试数据...',
  resumeFailed: '加载考试数据失败，请重试',
} as const

/** The form's fields by login mode (the server's `login_config` value). */
export const FIELD_LABELS = {
  candidateNumber: '考号:',
  name: '姓名:',
  password: '密码:',
  identityCard: '身份证:',
} as const

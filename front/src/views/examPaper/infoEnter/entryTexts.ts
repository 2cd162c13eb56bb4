// Texts of the information-entry and paper-information pages.

/** Notices shown when the paper parameters bring none of their own. */
export const BUILT_IN_NOTICES = [
  '>>请仔细核对考试信息，并认真阅读本注意事项确认无误后点【开始考试】按钮进入考试系统。',
  '>>进入考试系统后，系统自动计时，考试结束前5分钟，系统将提示您存盘，请根据系统的提示交卷或存盘。',
  '>>进入考试系统后，须根据系统提示进行操作，任何因为与考试无关的操作造成的成绩错误由考生自行负责。',
  '>>单选试题操作完后系统会自动保存。',
  '>>所有操作类科目的试题，必须在相对应的操作环境中完成操作，并在该环境中直接保存文件，不要更改文件保存路径。',
  '>>Windows和网络操作题，考生按照系统提示完成相应的操作即可。',
  '>>考试时间结束后，系统会自动提交考生答卷到考试服务器。提前完成的考生，选择【交卷】按钮提交试卷，出现【交卷成功】提示后方可离开，不要关闭交卷成功窗口，否则后果自负。',
  '>>如在考试过程中有任何疑问请举手与监考老师联系。',
] as const

export const ENTRY_TEXT = {
  infoConfirmed: '信息确认成功',
  noHomeDuringPcResume: '更换电脑继续考试模式下无法返回首页',
  passwordTitle: '提示',
  passwordPrompt: '请输入密码，开始考试',
  wrongPassword: '密码错误，请重新输入！',
  confirm: '确定',
  cancel: '取消',
  environmentTitle: '环境检测',
  checkFailed: '考前检查未完成：',
  localServiceDown: '本机考试服务无响应，请确认本机考试服务已启动后重试',
} as const

export const EXAM_PAGE_PATH = '/examPaper'
export const HOME_PATH = '/index'
export const TRAINING_LIST_PATH = '/selfTraining/trainingList'

// Texts the exam page's working surface shows or logs, each kept once.

export const TEXT = {
  noPreviousSection: '无法找到上一题的分组信息！',
  noNextSection: '无法找到下一题的分组信息！',
  noQuestionFile: '未找到题目文件！',
  noStandardAnswerFile: '未找到标准答案文件！',
  standardAnswerDownloadFailed: '文件下载失败！',
  resetFailed: '文件下载或打开失败！',
  wrongCode: '验证码错误，请重新输入！',
  choiceNotSaved: '选择的答案未能保存到评分服务，系统会在您下次作答及交卷前自动重试',
  choicesSavedAfterRetry: '此前未保存的选择答案已保存',
  noAnalysis: '暂无解析',
  saveChoiceFailedLog: '保存选择失败:',
  recordAnsweredFailedLog: '记录已答题失败:',
  clearFolderFailedLog: '清空文件夹失败:',
  whitelistCheckFailed: '无法检查正在运行的程序，请稍后再试',
  whitelistCheckFailedLog: '检查运行中的程序失败:',
} as const

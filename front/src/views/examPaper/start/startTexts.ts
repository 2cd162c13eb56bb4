// Texts of the exam page's start: masks, prompts and console lines.
export const START_TEXT = {
  downloadMask: '正在下载试题，请稍候...',
  downloadFailedTitle: '试题下载失败',
  downloadFailedMessage: '试题下载失败，请检查网络连接后点击“重新下载”。',
  downloadRetryButton: '重新下载',
  ipv4FailedTitle: '无法获取本机IP地址',
  ipv4FailedMessage: '无法从本机考试服务获取本机IP地址，请确认本机考试服务已启动后点击“重试”。',
  ipv4RetryButton: '重试',
  ipv4BackButton: '返回',
  triggerListenFailedLog: '[考试] 无法监听 trigger-action 事件:',
  triggerUnlistenFailedLog: '[考试] 停止监听 trigger-action 事件失败:',
  monitoringFailedLog: '[监测] 启动监测失败:',
  ipv4FailedLog: '[考试] 获取本机IP地址失败:',
  registrationFailedLog: '[考试] 登记监考失败，返回考试信息确认:',
  startMessageFailedLog: '发送开始考试消息失败:',
  downloadFailedLog: '[考试] 试题下载失败:',
  resendChoiceFailedLog: '[考试] 重新提交选择题答案失败，未保存的答案稍后再试:',
} as const

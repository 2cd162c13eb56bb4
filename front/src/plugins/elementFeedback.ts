// Element Plus' feedback widgets (toasts, notifications, message boxes) with the styles they
// need. The styles are imported as plain CSS files so that every importer, tests included, gets
// them through the bundler rather than through the library's style modules.
import 'element-plus/theme-chalk/base.css'
import 'element-plus/theme-chalk/el-badge.css'
import 'element-plus/theme-chalk/el-button.css'
import 'element-plus/theme-chalk/el-input.css'
import 'element-plus/theme-chalk/el-overlay.css'
import 'element-plus/theme-chalk/el-progress.css'
import 'element-plus/theme-chalk/el-message.css'
import 'element-plus/theme-chalk/el-message-box.css'
import 'element-plus/theme-chalk/el-notification.css'

export { ElMessage, ElMessageBox, ElNotification } from 'element-plus'

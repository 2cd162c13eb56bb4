// The panel's removal question ("提示", "确 认" / "取 消"): true when the user confirms.
import { ElMessageBox } from 'element-plus'
import 'element-plus/es/components/message-box/style/css'

export async function confirmRemove(text: string): Promise<boolean> {
  try {
    await ElMessageBox.confirm(text, '提示', { confirmButtonText: '确 认', cancelButtonText: '取 消' })
    return true
  } catch {
    return false
  }
}

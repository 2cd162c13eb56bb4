import { defineStore } from 'pinia'
import { ref } from 'vue'

// What the picture window shows. The window runs its own front end, so every field is also kept
// under the local-storage key of the same name, where that window reads it.

export const DIALOG_KEYS = ['dialogMode', 'dialogTitle', 'showDialog', 'dialogUrl'] as const

export const useDialogStore = defineStore('dialog', () => {
  const dialogMode = ref('')
  const dialogTitle = ref('')
  const showDialog = ref(false)
  const dialogUrl = ref('')

  function setDialogMode(mode: string): void {
    dialogMode.value = mode
    localStorage.setItem('dialogMode', mode)
  }
  function setDialogTitle(title: string): void {
    dialogTitle.value = title
    localStorage.setItem('dialogTitle', title)
  }
  function setShowDialog(show: boolean): void {
    showDialog.value = show
    localStorage.setItem('showDialog', String(show))
  }
  function setDialogUrl(url: string): void {
    dialogUrl.value = url
    localStorage.setItem('dialogUrl', url)
  }
  function clearDialogData(): void {
    dialogMode.value = ''
    dialogTitle.value = ''
    showDialog.value = false
    dialogUrl.value = ''
    for (const key of DIALOG_KEYS) localStorage.removeItem(key)
  }

  return {
    dialogMode,
    dialogTitle,
    showDialog,
    dialogUrl,
    setDialogMode,
    setDialogTitle,
    setShowDialog,
    setDialogUrl,
    clearDialogData,
  }
})

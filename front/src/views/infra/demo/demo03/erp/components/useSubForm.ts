// Opening a course or class dialog of the erp layout: a new record needs the current student and
// takes its id.

import type { Ref } from 'vue'
import { inject, ref } from 'vue'

import type { CrudFormExposed } from '@/components/CrudList/types'
import { useMessage } from '@/hooks/web/useMessage'

import { CURRENT_STUDENT, NO_STUDENT } from '../subLists'

export function useSubForm(dialog: Ref<CrudFormExposed | undefined>) {
  const message = useMessage()
  const student = inject(CURRENT_STUDENT, ref<number | undefined>(undefined))

  const open: CrudFormExposed['open'] = async (type, id) => {
    if (type === 'create' && student.value === undefined) {
      message.error(NO_STUDENT)
      return
    }
    await dialog.value?.open(type, id, student.value)
  }

  /** A new record belongs to the student the dialog was opened for. */
  function onOpen(formData: { studentId?: number }, type: string, extra: unknown[]): void {
    if (type === 'create') formData.studentId = extra[0] as number
  }

  return { open, onOpen }
}

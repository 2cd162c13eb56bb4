// The task row the wizard edits, as the task lists hand it over.

export interface WizardTask {
  taskId: string | number
  taskName?: string
  taskSpecialty?: string
  /** "1" exam, "2" college exam, "0" practice: practice shows status switches. */
  taskType?: string | number
  [field: string]: unknown
}

import { crudApi } from '@/api/crud'

/** A change of a member's experience (growth value). */
export interface ExperienceRecordVO {
  id: number
  userId: number
  bizId: string
  /** `MEMBER_EXPERIENCE_BIZ_TYPE`. */
  bizType: number
  title: string
  description: string
  experience: number
  totalExperience: number
  createTime: number
}

export const ExperienceRecordApi = crudApi<ExperienceRecordVO>('/member/experience-record')

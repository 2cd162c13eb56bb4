import { crudApi } from '@/api/crud'

/** The reward of one day of the 7-day sign-in cycle. */
export interface SignInConfigVO {
  id?: number
  /** 1–7. */
  day?: number
  point?: number
  experience?: number
  /** `COMMON_STATUS`. */
  status: number
}

export const SignInConfigApi = crudApi<SignInConfigVO>('/member/sign-in/config')

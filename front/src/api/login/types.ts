import type { TokenPair } from '@/utils/auth'

/** The sign-in form of the student and console sign-in pages. */
export interface LoginRequest {
  username: string
  password?: string
  captchaVerification?: string
  tenantName?: string
  userType?: string
  nickname?: string
  rememberMe?: boolean
  socialType?: number
  socialCode?: string
  socialState?: string
}

/** Reply of the sign-in calls: the token pair and further fields that are not stored. */
export interface LoginReply extends TokenPair {
  userId?: number
  expiresTime?: number
}

export interface TenantRecord {
  id: number
  name: string
  website?: string
  status?: number
}

export interface SmsCodeRequest {
  mobile: string
  scene: number
}

export interface SmsLoginRequest {
  mobile: string
  code: string
}

export interface SocialLoginRequest {
  type: number | string
  code: string
  state: string
}

export interface LoginConfig {
  /** Mode of the student login form. */
  value?: string
}

/** A node of the menu tree that the server returns for the signed-in user. */
export interface MenuNode {
  id: number
  parentId: number
  name: string
  path: string
  component?: string | null
  componentName?: string | null
  icon?: string | null
  visible?: boolean
  keepAlive?: boolean
  alwaysShow?: boolean
  redirect?: string | null
  children?: MenuNode[] | null
}

/** The signed-in user's profile. */
export interface UserProfile {
  id: number
  avatar: string
  nickname: string
  deptId: number
  sex: string
}

/** Reply of the permission-info call, also cached as the key "user". */
export interface PermissionInfo {
  permissions: string[]
  roles: string[]
  user: UserProfile
  menus: MenuNode[]
}

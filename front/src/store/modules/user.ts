import { defineStore } from 'pinia'

import { getInfo, loginOut as requestLogout } from '@/api/login'
import type { MenuNode, PermissionInfo, UserProfile } from '@/api/login/types'
import { CacheKey, useCache } from '@/hooks/web/useCache'
import { deleteUserCache, getAccessToken, removeToken } from '@/utils/auth'
import { initialUserProfile, readCachedPermissionInfo, toPermissionInfo } from '@/utils/permissionInfo'
import { removeTemporaryId } from '@/utils/temporaryId'

import { store } from '../index'

const { wsCache } = useCache()

interface UserState {
  permissions: Set<string>
  roles: string[]
  isSetUser: boolean
  user: UserProfile
  menus: MenuNode[]
}

export interface LoginOutOptions {
  /** Give up waiting for the server after this many milliseconds (the call then fails). */
  timeoutMs?: number
}

/** Thrown by `loginOut` when the server did not answer in the time given. */
export class LogoutTimeoutError extends Error {
  constructor(timeoutMs: number) {
    super(`The server did not answer the sign-out within ${timeoutMs} ms`)
    this.name = 'LogoutTimeoutError'
  }
}

function withinTime<T>(call: Promise<T>, timeoutMs: number | undefined): Promise<T> {
  if (timeoutMs === undefined) return call
  let timer: ReturnType<typeof setTimeout> | undefined
  const deadline = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new LogoutTimeoutError(timeoutMs)), timeoutMs)
  })
  return Promise.race([call, deadline]).finally(() => clearTimeout(timer))
}

async function loadPermissionInfo(): Promise<PermissionInfo> {
  const cached = readCachedPermissionInfo()
  if (cached) return cached
  const reply = toPermissionInfo(await getInfo())
  if (!reply) throw new Error('The permission info of the server has an unexpected shape')
  return reply
}

function cachePermissionInfo(info: PermissionInfo): void {
  wsCache.set(CacheKey.USER, info)
  wsCache.set(CacheKey.ROLE_ROUTERS, info.menus)
}

export const useUserStore = defineStore('admin-user', {
  state: (): UserState => ({
    permissions: new Set<string>(),
    roles: [],
    isSetUser: false,
    user: initialUserProfile(),
    menus: [],
  }),
  getters: {
    getPermissions: (state) => state.permissions,
    getRoles: (state) => state.roles,
    getIsSetUser: (state) => state.isSetUser,
    getUser: (state) => state.user,
    getMenus: (state) => state.menus,
  },
  actions: {
    /**
     * Loads the user's permissions, roles, profile and menu tree: from the cache "user" when
     * another window loaded them, else from the server; caches them for the other windows.
     */
    async setUserInfoAction(): Promise<PermissionInfo | null> {
      if (!getAccessToken()) {
        this.resetState()
        return null
      }
      const info = await loadPermissionInfo()
      this.permissions = new Set(info.permissions)
      this.roles = info.roles
      this.user = info.user
      this.menus = info.menus
      this.isSetUser = true
      cachePermissionInfo(info)
      return info
    },
    setUserAvatarAction(avatar: string) {
      this.user.avatar = avatar
      const cached = readCachedPermissionInfo()
      if (cached) wsCache.set(CacheKey.USER, { ...cached, user: { ...cached.user, avatar } })
    },
    setUserNicknameAction(nickname: string) {
      this.user.nickname = nickname
      const cached = readCachedPermissionInfo()
      if (cached) wsCache.set(CacheKey.USER, { ...cached, user: { ...cached.user, nickname } })
    },
    /**
     * Signs out on the server, then forgets the sign-in here. When the server call fails (or
     * does not answer within `timeoutMs`) nothing is removed and the failure goes to the caller.
     */
    async loginOut(options: LoginOutOptions = {}): Promise<void> {
      await withinTime(requestLogout(), options.timeoutMs)
      this.clearLocalSignIn()
    },
    /** Forgets the sign-in in this browser: tokens, cached user and menu tree, temporary id. */
    clearLocalSignIn() {
      removeToken()
      deleteUserCache()
      removeTemporaryId()
      this.resetState()
    },
    /** Back to nobody signed in; the menu tree stays until the window reloads. */
    resetState() {
      this.permissions = new Set<string>()
      this.roles = []
      this.isSetUser = false
      this.user = initialUserProfile()
    },
  },
})

/** The user store outside components (guards, boot, directives). */
export function useUserStoreWithOut() {
  return useUserStore(store)
}

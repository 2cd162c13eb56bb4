// The sign-in page shows one form at a time; the forms switch between them through this state.

import { computed, ref } from 'vue'

export enum LoginStateEnum {
  LOGIN = 0,
  REGISTER = 1,
  RESET_PASSWORD = 2,
  MOBILE = 3,
  QR_CODE = 4,
  SSO = 5,
}

/** Message key of the title above the form of each state. */
export const LOGIN_STATE_TITLES: Readonly<Record<LoginStateEnum, string>> = {
  [LoginStateEnum.LOGIN]: 'sys.login.signInFormTitle',
  [LoginStateEnum.REGISTER]: 'sys.login.signUpFormTitle',
  [LoginStateEnum.RESET_PASSWORD]: 'sys.login.forgetFormTitle',
  [LoginStateEnum.MOBILE]: 'sys.login.mobileSignInFormTitle',
  [LoginStateEnum.QR_CODE]: 'sys.login.qrSignInFormTitle',
  [LoginStateEnum.SSO]: 'sys.login.ssoFormTitle',
}

// One state per window, shared by every form of the page.
const currentState = ref<LoginStateEnum>(LoginStateEnum.LOGIN)

export function useLoginState() {
  function setLoginState(state: LoginStateEnum): void {
    currentState.value = state
  }

  function handleBackLogin(): void {
    setLoginState(LoginStateEnum.LOGIN)
  }

  return { getLoginState: computed(() => currentState.value), setLoginState, handleBackLogin }
}

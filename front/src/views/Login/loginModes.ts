// The fields of the sign-in form by the server's login mode.

import { FIELD_LABELS } from './loginTexts'

/** The mode shown until the server answers. */
export const INITIAL_LOGIN_MODE = '1'
/** An identity-card number has at most 18 characters. */
export const IDENTITY_CARD_LENGTH = 18

export type LoginFieldName = 'username' | 'nickname' | 'password'

export interface LoginField {
  name: LoginFieldName
  label: string
  masked: boolean
  maxLength?: number
}

const CANDIDATE_NUMBER: LoginField = { name: 'username', label: FIELD_LABELS.candidateNumber, masked: false }
const NAME: LoginField = { name: 'nickname', label: FIELD_LABELS.name, masked: false }
const PASSWORD: LoginField = { name: 'password', label: FIELD_LABELS.password, masked: true }
const IDENTITY_CARD: LoginField = {
  name: 'username',
  label: FIELD_LABELS.identityCard,
  masked: false,
  maxLength: IDENTITY_CARD_LENGTH,
}

const FIELDS_BY_MODE: Readonly<Record<string, readonly LoginField[]>> = {
  '1': [CANDIDATE_NUMBER, NAME],
  '2': [CANDIDATE_NUMBER, PASSWORD],
  '4': [IDENTITY_CARD, PASSWORD],
}

/** "1" number and name, "2" number and password, "4" identity card and password, else number. */
export function loginFields(mode: string): readonly LoginField[] {
  return FIELDS_BY_MODE[mode] ?? [CANDIDATE_NUMBER]
}

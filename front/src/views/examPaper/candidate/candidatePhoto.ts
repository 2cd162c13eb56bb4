// The candidate's photo: the signed-in user's avatar, else a built-in picture by sex.
import femaleUrl from './photos/female.svg'
import maleUrl from './photos/male.svg'

/** "0" is the female picture; anything else the male one. */
export function builtInPhoto(sex: unknown): string {
  return String(sex) === '0' ? femaleUrl : maleUrl
}

export function candidatePhoto(avatar: unknown, sex: unknown): string {
  return typeof avatar === 'string' && avatar !== '' ? avatar : builtInPhoto(sex)
}

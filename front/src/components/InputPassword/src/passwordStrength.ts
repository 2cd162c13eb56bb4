// Password strength by zxcvbn: 0 (weakest) to 4, −1 for no password. The library carries large
// word lists, so it is fetched the first time a strength bar needs it.

export const NO_PASSWORD_SCORE = -1

type Scorer = (password: string) => { score: number }

let scorer: Promise<Scorer> | null = null

function loadScorer(): Promise<Scorer> {
  scorer ??= import('zxcvbn').then((module) => module.default).catch((error: unknown) => {
    scorer = null
    throw error
  })
  return scorer
}

export async function passwordScore(password: string | undefined | null): Promise<number> {
  if (!password) return NO_PASSWORD_SCORE
  const score = await loadScorer()
  return score(password).score
}

// Releases the agent's screen and keyboard services at the end of an exam. Each stop is tried
// on its own: one that fails must not keep the other running.

import { switchAgentService } from '@/api/exam/agent'

import { SUBMIT_TEXT } from './submitTexts'

export async function stopScreenService(): Promise<void> {
  try {
    await switchAgentService('screen', false)
  } catch (error) {
    console.error(SUBMIT_TEXT.screenStopFailedLog, error)
  }
  try {
    await switchAgentService('key', false)
  } catch (error) {
    console.error(SUBMIT_TEXT.keyStopFailedLog, error)
  }
}

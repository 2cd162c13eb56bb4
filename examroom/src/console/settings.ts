/** Switches of the console's endpoints; each has a default and can be changed while the room runs. */
export interface ConsoleSettings {
  /** Sign-in asks for a captcha proof (`captchaVerification`). */
  captchaEnabled: boolean;
  /** Key of the captcha answers' AES encryption (16, 24 or 32 characters); empty: answers travel plain. */
  captchaSecretKey: string;
  /** How far (picture pixels on the 310-pixel scale) an answer may miss and still pass. */
  captchaTolerancePx: number;
  /** Largest file /infra/file/upload and the avatar upload take. */
  uploadLimitBytes: number;
}

export const DEFAULT_CONSOLE_SETTINGS: ConsoleSettings = {
  captchaEnabled: false,
  captchaSecretKey: 'KestrovaCaptcha1',
  captchaTolerancePx: 6,
  uploadLimitBytes: 20 * 1024 * 1024,
};

/** Checks a partial change of the settings; the error text names the wrong key. */
export function settingsError(change: Partial<ConsoleSettings>): string | undefined {
  if (change.captchaEnabled !== undefined && typeof change.captchaEnabled !== 'boolean') return 'captchaEnabled must be true or false';
  if (change.captchaSecretKey !== undefined && (typeof change.captchaSecretKey !== 'string' || ![0, 16, 24, 32].includes(Buffer.byteLength(change.captchaSecretKey)))) {
    return 'captchaSecretKey must be empty or 16, 24 or 32 bytes';
  }
  if (change.captchaTolerancePx !== undefined && !(Number.isFinite(change.captchaTolerancePx) && change.captchaTolerancePx >= 0)) return 'captchaTolerancePx must be a number >= 0';
  if (change.uploadLimitBytes !== undefined && !(Number.isInteger(change.uploadLimitBytes) && change.uploadLimitBytes > 0)) return 'uploadLimitBytes must be a whole number > 0';
  return undefined;
}

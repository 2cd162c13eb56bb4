import { createCipheriv, createDecipheriv } from 'node:crypto';

function algorithm(key: Buffer): string {
  if (![16, 24, 32].includes(key.length)) throw new Error(`AES key must be 16, 24 or 32 bytes, got ${key.length}`);
  return `aes-${key.length * 8}-ecb`;
}

/** AES-ECB with PKCS#7 padding, the UTF-8 bytes of `key` as key, Base64 text out (the captcha's cipher). */
export function aesEncrypt(plain: string, key: string): string {
  const k = Buffer.from(key, 'utf8');
  const cipher = createCipheriv(algorithm(k), k, null);
  return Buffer.concat([cipher.update(plain, 'utf8'), cipher.final()]).toString('base64');
}

/** The plain text of `aesEncrypt`'s output; undefined when it does not decrypt with this key. */
export function aesDecrypt(base64: string, key: string): string | undefined {
  try {
    const k = Buffer.from(key, 'utf8');
    const decipher = createDecipheriv(algorithm(k), k, null);
    return Buffer.concat([decipher.update(Buffer.from(base64, 'base64')), decipher.final()]).toString('utf8');
  } catch {
    return undefined;
  }
}

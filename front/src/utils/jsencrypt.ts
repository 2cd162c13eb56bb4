import JSEncrypt from 'jsencrypt'

/**
 * The most bytes RSA with PKCS#1 v1.5 padding takes under a 512-bit key (64 − 11). The library
 * compares UTF-16 units instead of UTF-8 bytes, so longer non-ASCII texts would come back
 * truncated or weakly padded; the limit is checked here in bytes.
 */
export const RSA_MAX_PLAINTEXT_BYTES = 53

function requiredKey(value: string | undefined, name: string): string {
  if (!value) {
    throw new Error(`The build setting ${name} is not set (see front/.env)`)
  }
  return value
}

function publicKey(): string {
  return requiredKey(import.meta.env.VITE_LOGIN_RSA_PUBLIC_KEY, 'VITE_LOGIN_RSA_PUBLIC_KEY')
}

function privateKey(): string {
  return requiredKey(import.meta.env.VITE_LOGIN_RSA_PRIVATE_KEY, 'VITE_LOGIN_RSA_PRIVATE_KEY')
}

/** Base64 of the RSA encryption of `text` with the build's public key, or false when it fails. */
export function encrypt(text: string): string | false {
  if (new TextEncoder().encode(text).length > RSA_MAX_PLAINTEXT_BYTES) return false
  const encryptor = new JSEncrypt()
  encryptor.setPublicKey(publicKey())
  return encryptor.encrypt(text)
}

/** The text that `encrypt` turned into `cipherText`, or false when it cannot be decrypted. */
export function decrypt(cipherText: string): string | false {
  const encryptor = new JSEncrypt()
  encryptor.setPrivateKey(privateKey())
  const text = encryptor.decrypt(cipherText)
  return typeof text === 'string' ? text : false
}

/// <reference types="vite/client" />

interface ImportMetaEnv {
  /** Public key of the remembered login form: SubjectPublicKeyInfo DER in Base64. */
  readonly VITE_LOGIN_RSA_PUBLIC_KEY?: string
  /** Private key of the remembered login form: PKCS#8 DER in Base64. */
  readonly VITE_LOGIN_RSA_PRIVATE_KEY?: string
  /** "true" builds the browser shim of the host bridge into the page (tests only). */
  readonly VITE_KESTROVA_HOST_SHIM?: string
  /** Base address of the console's documentation; empty or absent hides the documentation hints. */
  readonly VITE_DOC_BASE_URL?: string
}

interface ImportMeta {
  readonly env: ImportMetaEnv
}

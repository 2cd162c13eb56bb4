/** Envelope codes of the console's refusals (sent with HTTP 200, as the server does). */
export const CONSOLE_CODES = {
  /** A parameter or field is missing or malformed. */
  invalid: 400,
  /** Not signed in. */
  unauthorised: 401,
  /** The signed-in user lacks the permission. */
  forbidden: 403,
  /** The record or endpoint does not exist. */
  notFound: 404,
  /** A unique value is taken by another record. */
  duplicate: 409,
  /** An upload over the size limit. */
  tooLarge: 413,
} as const;

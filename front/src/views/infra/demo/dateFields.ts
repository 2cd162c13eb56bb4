/** Date fields of the demonstration forms keep milliseconds, as the server stores them. */
export const MILLISECONDS = { valueFormat: 'x' }

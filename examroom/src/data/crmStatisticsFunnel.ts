// Sample figures of the CRM sales funnel. The summary lacks its won count (a reply that leaves a
// count out); the by-date figures are dealt to the buckets of the asked period in turn, a bucket
// without new opportunities among them.

/** The funnel's three counts; `businessWinCount` is left out on purpose. */
export const FUNNEL_SUMMARY: { customerCount?: number; businessCount?: number; businessWinCount?: number } = {
  customerCount: 46,
  businessCount: 18,
};

/** Opportunities by how they ended (1 won, 2 lost, 3 invalid); amounts in decimal yuan. */
export const FUNNEL_BY_END_STATUS = [
  { endStatus: 1, businessCount: 5, totalPrice: 86320.5 },
  { endStatus: 2, businessCount: 3, totalPrice: 24800 },
  { endStatus: 3, businessCount: 1, totalPrice: 0 },
];

/** New opportunities of a bucket: count and amount (yuan). */
export const FUNNEL_NEW_BUSINESS: Array<{ businessCreateCount: number; totalPrice: number }> = [
  { businessCreateCount: 3, totalPrice: 12600 },
  { businessCreateCount: 0, totalPrice: 0 },
  { businessCreateCount: 5, totalPrice: 38450.75 },
  { businessCreateCount: 2, totalPrice: 9160.2 },
  { businessCreateCount: 4, totalPrice: 21000 },
];

/** Opportunities of a bucket and those won; a bucket without any (rate 0) among them. */
export const FUNNEL_INVERSION: Array<{ businessCount: number; businessWinCount: number }> = [
  { businessCount: 4, businessWinCount: 1 },
  { businessCount: 6, businessWinCount: 4 },
  { businessCount: 0, businessWinCount: 0 },
  { businessCount: 3, businessWinCount: 3 },
  { businessCount: 7, businessWinCount: 2 },
];

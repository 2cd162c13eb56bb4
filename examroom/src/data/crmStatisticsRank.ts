// Sample rankings of the CRM: each list's figure per user (console accounts and staff); the room
// keeps the users of the asked department and ranks them. Amounts are decimal yuan.

type Figures = Array<[userId: number, count: number]>;

export const RANK_FIGURES: Record<string, Figures> = {
  'get-contract-price-rank': [[2, 128600.5], [8, 96400], [9, 152300.25], [14, 43800], [1, 210000], [4, 88800.8], [5, 61200]],
  'get-receivable-price-rank': [[2, 98200], [8, 40100.3], [9, 120500], [14, 21000], [1, 150300.6], [4, 70400]],
  'get-contract-count-rank': [[2, 12], [8, 9], [9, 15], [14, 4], [19, 2], [1, 18], [4, 7]],
  'get-product-sales-rank': [[2, 64], [8, 40], [9, 82], [23, 16], [1, 120], [5, 30]],
  'get-customer-count-rank': [[2, 21], [8, 13], [9, 17], [14, 6], [19, 9], [1, 25], [6, 4]],
  'get-contacts-count-rank': [[2, 34], [8, 12], [9, 27], [23, 5], [1, 40], [4, 19]],
  'get-follow-count-rank': [[2, 56], [8, 31], [9, 44], [14, 12], [19, 20], [1, 62], [5, 15]],
  'get-follow-customer-count-rank': [[2, 23], [8, 14], [9, 19], [14, 8], [1, 30], [4, 11]],
};

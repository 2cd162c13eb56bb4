// The ERP home's figures: canned summaries of sales and purchases and their monthly amounts.

const MONTHS = ['2026-01', '2026-02', '2026-03', '2026-04', '2026-05', '2026-06', '2026-07', '2026-08', '2026-09', '2026-10', '2026-11', '2026-12'];

const series = (amounts: number[]) => MONTHS.map((time, i) => ({ time, price: amounts[i] ?? 0 }));

export const SALE_STATISTICS = {
  summary: { todayPrice: 1280.5, yesterdayPrice: 3460, monthPrice: 48620.8, yearPrice: 512300.25 },
  timeSummary: series([32100, 28750.5, 41200, 39880, 45210.3, 30120, 12800, 15600, 52300.45, 47800, 50120, 48620.8]),
};

export const PURCHASE_STATISTICS = {
  summary: { todayPrice: 860, yesterdayPrice: 12999, monthPrice: 38240, yearPrice: 401880.6 },
  timeSummary: series([28800, 22100, 35600, 31200.2, 40100, 26800, 9800, 18900, 45600, 38100, 36240, 38240]),
};

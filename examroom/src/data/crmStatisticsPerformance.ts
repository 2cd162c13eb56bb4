// Sample monthly performance of the CRM: each month's figure beside the month before and the same
// month a year earlier. February has nothing the month before and April nothing a year earlier
// (rates without a divisor); amounts are decimal yuan.

type Month = [currentMonthCount: number, lastMonthCount: number, lastYearCount: number];

export const PERFORMANCE_CONTRACT_COUNT: Month[] = [
  [0, 3, 2], [4, 0, 3], [6, 4, 5], [5, 6, 0], [8, 5, 6], [7, 8, 7],
  [9, 7, 6], [6, 9, 8], [10, 6, 8], [8, 10, 9], [11, 8, 10], [12, 11, 9],
];

export const PERFORMANCE_CONTRACT_PRICE: Month[] = [
  [0, 18600, 12000], [32400.5, 0, 21800], [48200, 32400.5, 40150.25], [39800, 48200, 0], [61250.75, 39800, 52000], [55600, 61250.75, 50400],
  [70300, 55600, 48600], [46800.2, 70300, 62400], [82100, 46800.2, 66800], [64500, 82100, 71200.1], [90400, 64500, 80300], [98600.9, 90400, 76800],
];

export const PERFORMANCE_RECEIVABLE_PRICE: Month[] = [
  [0, 9800, 8600], [15200, 0, 12400], [30100.3, 15200, 26700], [28600, 30100.3, 0], [40200, 28600, 35500.5], [38900, 40200, 33000],
  [52100, 38900, 41200], [33400.6, 52100, 44800], [61800, 33400.6, 50300], [47200, 61800, 52600], [70500.45, 47200, 60400], [80300, 70500.45, 58900],
];

/** The product name shown by the pages (the page title in index.html repeats it). */
export const PRODUCT_NAME = 'Kestrova'

import { PRODUCT_NAME } from '@/constants/product'

/** The two-part welcome line on the console. */
export function printBanner(): void {
  console.info(
    `%c 欢迎使用 %c ${PRODUCT_NAME} `,
    'padding: 2px 4px; border-radius: 3px 0 0 3px; color: #fff; background: #2370c3;',
    'padding: 2px 4px; border-radius: 0 3px 3px 0; color: #2370c3; background: #e8f1fb;',
  )
}

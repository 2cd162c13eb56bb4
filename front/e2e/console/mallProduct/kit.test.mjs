import { kitSuite } from '../support/kitSuite.mjs'

import { MALL_PRODUCT_KIT_ROWS } from './kitRows.mjs'

kitSuite(MALL_PRODUCT_KIT_ROWS)

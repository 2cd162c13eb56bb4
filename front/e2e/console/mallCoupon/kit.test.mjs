import { kitSuite } from '../support/kitSuite.mjs'

import { MALL_COUPON_KIT_ROWS } from './kitRows.mjs'

kitSuite(MALL_COUPON_KIT_ROWS)

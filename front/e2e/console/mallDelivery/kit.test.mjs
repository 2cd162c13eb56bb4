import { kitSuite } from '../support/kitSuite.mjs'

import { MALL_DELIVERY_KIT_ROWS } from './kitRows.mjs'

kitSuite(MALL_DELIVERY_KIT_ROWS)

import { kitSuite } from '../support/kitSuite.mjs'

import { MALL_DIY_KIT_ROWS } from './kitRows.mjs'

kitSuite(MALL_DIY_KIT_ROWS)

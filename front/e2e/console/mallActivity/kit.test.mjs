import { kitSuite } from '../support/kitSuite.mjs'

import { MALL_ACTIVITY_KIT_ROWS } from './kitRows.mjs'

kitSuite(MALL_ACTIVITY_KIT_ROWS)

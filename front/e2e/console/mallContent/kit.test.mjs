import { kitSuite } from '../support/kitSuite.mjs'

import { MALL_CONTENT_KIT_ROWS } from './kitRows.mjs'

kitSuite(MALL_CONTENT_KIT_ROWS)

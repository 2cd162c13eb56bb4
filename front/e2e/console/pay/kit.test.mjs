import { kitSuite } from '../support/kitSuite.mjs'

import { PAY_KIT_ROWS } from './kitRows.mjs'

kitSuite(PAY_KIT_ROWS)

import { kitSuite } from '../support/kitSuite.mjs'

import { IOT_KIT_ROWS } from './kitRows.mjs'

kitSuite(IOT_KIT_ROWS)

import { kitSuite } from '../support/kitSuite.mjs'

import { SYSTEM_MESSAGES_KIT_ROWS } from './kitRows.mjs'

kitSuite(SYSTEM_MESSAGES_KIT_ROWS)
